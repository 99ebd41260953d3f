// Clearing every record: the registry records and the score files.
#pragma once

// Deletes "NetworkUser", "UDHS", "UDLH", "UDSTUT" and "UDST", then every
// "*.gam" and "*.sco" of the game folder, and empties the score files held
// in memory.
void ResetRecords();
// At program start: ResetRecords unless "VER" of the game's key is 101.
void ResetRecordsUnlessCurrent();
