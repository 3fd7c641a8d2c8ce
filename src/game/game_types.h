#pragma once
namespace Corvane {

// Registers every type data files may name: the shell's own and those of every module below it.
// The game and the data-file checker call it once before reading any file; safe to call again.
void RegisterGameTypes();

} // namespace Corvane
