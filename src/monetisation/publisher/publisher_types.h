#pragma once
namespace Corvane {
// The publisher's components and its configuration asset. Safe to call more than once.
void RegisterPublisherTypes();
} // namespace Corvane
