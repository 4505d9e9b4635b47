/*
 * Holds the one screen size shared by the whole program, starting at the reference size.
 */
#include "engine/visual/Screen.h"

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace {
int width = Screen::REFERENCE_WIDTH;
int height = Screen::REFERENCE_HEIGHT;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int newWidth, int newHeight) {
    // Refusing zero keeps the divisions by width and height elsewhere valid.
    if (newWidth <= 0 || newHeight <= 0) {
        Log::Warning("screen size {}x{} ignored; keeping {}x{}", newWidth, newHeight, width, height);
        return;
    }
    width = newWidth;
    height = newHeight;
}

}  // namespace Vorlund::Engine
