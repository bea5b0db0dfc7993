// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The about box: title picture, version, the licence and the maker's two web
// pages.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace tasselio {

// The pages behind the two link labels.
constexpr const char* makerPage = "https://www.example.org/orvanti";
constexpr const char* companyPage = "https://www.example.org/orvanti-software";

class TForm10 : public QDialog {
    Q_OBJECT
  public:
    // Shown modally by its creator; exec returns 1 from OK.
    TForm10();

    void Button1Click();
    // Shows the licence window modally.
    void Button2Click();
    void Label1Click();
    void Label2Click();

    // Opens a web page in the desktop's browser; tests put their own here.
    std::function<void(const QUrl&)> openUrl;

    QFrame* Panel2;
    QLabel* Image1;
    QLabel* Label3;
    QFrame* GroupBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label2;
    QLabel* Label1;

  protected:
    // A click on a link label opens its page.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tasselio
