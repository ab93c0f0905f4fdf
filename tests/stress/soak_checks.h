#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class FormVorn;

// What must hold between any two events of the game, whatever the player
// did: the board's encoding, the laser masks, the score within a game, the
// loop's state and the timers that state explains.
class SoakChecks
{
public:
    // The rules broken now; also remembers the score for the next call.
    QStringList violations(const FormVorn &form);

private:
    void checkBoard(const FormVorn &form, QStringList &found) const;
    void checkScore(const FormVorn &form, QStringList &found);
    void checkTimers(const FormVorn &form, QStringList &found) const;

    bool m_seen = false;
    std::int32_t m_gameSerial = 0;
    std::int32_t m_score = 0;
};
