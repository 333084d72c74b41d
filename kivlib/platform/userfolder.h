// The per-user data folder.
#pragma once

#include <string>

// Ending without a separator. Computed once per run.
std::string GetUserDataFolder();
// The product's folder name below the per-user application-data folder.
const char* GetUserDataFolderName();
void ResetUserDataFolderForTests();
