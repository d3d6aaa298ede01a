#pragma once

// The help of talvei-script in the game's own language, the text every catalogue translates.
extern const char* const kScriptHelpRussian;
