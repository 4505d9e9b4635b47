#pragma once
#include <string>

namespace Vorlund::App {

// What the web page may ask the running game, for the browser test and for a bug report
// from a phone: the window and popup shown, a stored profile value, and where a finger goes
// to reach an object. Read only; the page calls it as `tollybrook_probe(QUESTION)`.
class WebProbe {
public:
    // "window", "popup", "stored KEY", "point PATH" or "button OPERATION" (the button a
    // scenario's `press` would tap); the answer as a JSON object, with an "error" member when
    // the question cannot be answered.
    static std::string Answer(const std::string& question);
};

}  // namespace Vorlund::App
