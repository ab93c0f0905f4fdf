#pragma once

#include <QMessageBox>

#include <memory>

namespace platform {

// The game's message boxes. Their buttons carry the game's own captions in
// the player's language: the toolkit's translations are a package of their
// own that a player may not have, and without it Yes and No stay English.
std::unique_ptr<QMessageBox> makeQuestionBox(QWidget *parent, const QString &title, const QString &question);
std::unique_ptr<QMessageBox> makeErrorBox(QWidget *parent, const QString &title, const QString &message);

} // namespace platform
