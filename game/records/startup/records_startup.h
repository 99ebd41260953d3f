// The records' part of the program start: bind the score library, let a
// loaded course load its score files, and clear the records of an older
// installation.
#pragma once

// Binds TallyoCE (the game plays on without it), plugs the score-file
// loaders into the course identity, and runs ResetRecords unless "VER" is
// 101.
void StartRecords();
