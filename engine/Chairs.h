#pragma once

#include "SeatNo.h"

// The table's two chairs in a game of one person against the computer: the person at the
// keyboard sits in seat 0, the computer in seat 1. Only the game's command layer and the
// front-ends (the window, the driver, the benches and the tests) say which is which; the rules
// and the seats that decide know seats by number alone.
constexpr TSeatNo kPlayerSeat = TSeatNo(0);
constexpr TSeatNo kComputerSeat = TSeatNo(1);
constexpr int kChairs = 2;
