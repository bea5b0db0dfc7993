// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The licence window opened from the about box: the program's licence in a
// read-only text and an OK button.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace tasselio {

// The licence as the window shows it, in the language of locale: English for
// English, Italian for any other.
QString licenceText(const QLocale& locale = QLocale());

class TForm11 : public QDialog {
    Q_OBJECT
  public:
    // Shown modally by its creator; exec returns 1 from OK. Made from the
    // about box, it stands by that box, above it.
    explicit TForm11(QWidget* parent = nullptr);

    void Button1Click();

    QPlainTextEdit* Memo1;
    QFrame* GroupBox1;
    QPushButton* Button1;
};

} // namespace tasselio
