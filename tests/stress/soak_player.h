#pragma once

#include "engine/form_vorn.h"
#include "headless_platform.h"
#include "soak_checks.h"

#include <QSet>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

// A player who does anything at any moment: one game window on the headless
// toolkit, driven by a seeded stream of timer ticks and player events, with
// the invariants checked after every one of them.
class SoakPlayer
{
public:
    explicit SoakPlayer(std::uint64_t seed);
    ~SoakPlayer();

    // One tick or one event, then the checks. False once the window closed.
    bool step();

    std::uint64_t ticks() const { return m_ticks; }
    std::uint64_t events() const { return m_events; }
    // Steps after which a rule was broken.
    std::uint64_t brokenSteps() const { return m_brokenSteps; }
    // Each broken rule once, with the step it first showed after.
    const QStringList &failures() const { return m_failures; }

private:
    // One kind of thing the player or the toolkit does. New commands are a
    // new row in the table built by the constructor.
    struct Action
    {
        const char *name;
        int weight;
        std::function<void()> run;
    };

    void addActions();
    void runRandomAction(bool ticksToo);
    void fireATimer();
    void pressAKey();
    void useTheMouse(int kind);
    void resize();
    void chooseAMenuCommand();
    void answerADialog(HeadlessDialog &dialog);
    void closeTheWindow();
    platform::Control *randomControl();
    QString randomName();
    int coordinate();
    int below(int n) { return int(m_random() % std::uint64_t(n)); }

    HeadlessPlatform m_platform;
    std::unique_ptr<FormVorn> m_form;
    std::mt19937_64 m_random;
    std::vector<Action> m_actions;
    int m_totalWeight = 0;
    SoakChecks m_checks;
    QStringList m_failures;
    QSet<QString> m_told;
    // The last things done, to tell how a broken rule came about.
    QStringList m_trace;
    void remember(const char *what);
    std::uint64_t m_brokenSteps = 0;
    std::uint64_t m_seed;
    std::uint64_t m_ticks = 0;
    std::uint64_t m_events = 0;
    int m_nesting = 0;
    bool m_closed = false;
};
