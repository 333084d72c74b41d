// What every fuzz harness shares: a sandbox folder made the working folder, the headless
// platform and an application object, set up once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravo_fuzz {

// Creates the sandbox on the first call; later calls do nothing.
void Setup();
// Writes the bytes to a file in the working folder, replacing it.
void WriteLocalFile(const std::string& name, const uint8_t* data, size_t size);
// The sandbox's program folder (a host path ending in '/').
const std::string& ProgramFolder();

}  // namespace dravo_fuzz
