/*
 * Runs the records' start-up in order: bind the library, install the loaders, then reset old
 * records.
 */
#include "game/records/startup/records_startup.h"

#include "game/records/scorelink/score_library.h"
#include "game/records/scores/reset_records.h"
#include "game/records/scores/score_files.h"

void StartRecords() {
  BindScoreLibrary();
  InstallScoreFileLoaders();
  ResetRecordsUnlessCurrent();
}
