#pragma once

// How the process deals with the C library's allocator, which has to serve pictures and software OpenGL.
namespace Engine::Heap {

// Software OpenGL takes megabytes in small blocks in every frame and frees them again. This keeps those at hand, for
// handing them back to the system each time costs more than the drawing. Blocks as large as a picture do go back:
// left in the heap, they would leave holes that nothing fills.
void TuneForDrawing();

// Hands the unused pages of the heap back to the system. It takes a millisecond or two.
void Trim();

} // namespace Engine::Heap
