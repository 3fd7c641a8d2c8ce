#pragma once
// Registers the UI components, enums and records with the type registry so view files can
// carry them; safe to call more than once.
namespace platform {

void RegisterUiComponentTypes();

} // namespace platform
