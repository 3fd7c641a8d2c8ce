#pragma once
namespace Corvane {
// The view base, the button and the resize handler with their authored fields. Safe to call
// more than once; needs the widget toolkit's types first.
void RegisterToolkitTypes();
} // namespace Corvane
