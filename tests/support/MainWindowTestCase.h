#pragma once

#include "MainWindowFixture.h"

#include <QObject>
#include <QTest>

#include <memory>

// Fails the test function it is written in when the card designs are not built into the test
// program: every window test needs them.
#define TALVEI_REQUIRE_DESIGNS()                                                                   \
    QVERIFY2(TMainWindowFixture::HaveDesigns(), "the card designs are not built into this test")

// A Qt Test class whose every test gets a main window of its own (TMainWindowFixture), made before
// the test and gone after it.
class TMainWindowTestCase : public QObject
{
    Q_OBJECT

protected:
    TMainWindowFixture& fixture() { return *m_fixture; }
    TMainFrm& window() { return m_fixture->window(); }
    void Position(const TPosition& p, TStage stage) { m_fixture->Position(p, stage); }
    // What a class needs done to each new window before its test, checked with QVERIFY.
    virtual void WindowMade() { }

private slots:
    void init();
    void cleanup() { m_fixture.reset(); }

private:
    std::unique_ptr<TMainWindowFixture> m_fixture;
};
