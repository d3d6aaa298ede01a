#pragma once

#include <QString>

// The letters that the designs printing letters in their corners (3 and 6) give jack, queen, king
// and ace, in the language of the run, run together: "ВДКТ" in Russian, "JQKA" in English. A face
// sheet drawn with other letters than Russian's is named by them (K3.JQKA.gif).
QString CourtLetters();
// Russian's, the letters of the face sheets K3 and K6 themselves.
QString RussianCourtLetters();
