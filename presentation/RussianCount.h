#pragma once

#include <QString>

#include <cstdint>

// A count as the catalogue's numerus forms give it. Without a catalogue a numerus text comes back
// in its source form for every number ("%n карта" as "5 карта"); then Russian's own rule picks the
// form, the same one the Russian catalogue holds: 1, 21 ...; 2-4, 22-24 ...; 0, 5-20, 25 ... The
// three forms are whole texts with %n ("%n карта", "%n карты", "%n карт").
QString RussianCounted(
    const QString& translated, std::int64_t n, const char* one, const char* few, const char* many);
