/*
 * Gives each test a fresh main window, then calls WindowMade.
 */
#include "MainWindowTestCase.h"

void TMainWindowTestCase::init()
{
    TALVEI_REQUIRE_DESIGNS();
    m_fixture = std::make_unique<TMainWindowFixture>();
    WindowMade();
}
