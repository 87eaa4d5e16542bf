// The stored-layout registration of the shape module: layouts, shapes,
// text, image and effects.
#pragma once

namespace fmx {

// Registers the module's classes with the class registry (the core classes
// come with the registry). Safe to call more than once.
void RegisterShapeClasses();

}  // namespace fmx
