// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The about box: its two links open their pages through the URL opener, the
// licence window opens modally, OK closes.
#include "ui/TForm10.h"

#include "ui/TForm11.h"

#include "support/LocaleInForce.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace tasselio {
namespace {

// Drives a visible about box with simulated clicks and checks its texts, links, licence dialog and
// closing. The box's URL hook is replaced by one that appends each address to a list, so a link's
// effect is read from that list and no browser starts. The licence test works from inside the
// dialog's own event loop, since the click that opens it does not return until it is closed.
class TForm10Test : public ::testing::Test {
  protected:
    TForm10Test() {
        about.openUrl = [this](const QUrl& url) { opened.push_back(url.toString()); };
        about.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
    }

    TForm10 about;
    std::vector<QString> opened;
};

TEST_F(TForm10Test, Texts) {
    EXPECT_EQ(about.windowTitle(), "Informazioni programma");
    EXPECT_EQ(about.Label3->text(), "Versione 1.00");
    EXPECT_EQ(about.Label2->text(), "Orvanti");
    EXPECT_EQ(about.Button1->text(), "OK");
    EXPECT_EQ(about.Button2->text(), "Contratto");
    EXPECT_EQ(about.Label1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.Label2->font().pixelSize(), 13);
}

TEST_F(TForm10Test, EachLinkOpensItsOwnPage) {
    QTest::mouseClick(about.Label2, Qt::LeftButton);
    QTest::mouseClick(about.Label1, Qt::LeftButton);
    QTest::mouseClick(about.Label3, Qt::LeftButton); // the version is no link
    // Comparing the whole list checks the click order, Label2 before Label1, and that the click on
    // Label3 added nothing.
    EXPECT_EQ(opened, (std::vector<QString>{"https://www.example.org/orvanti",
                                            "https://www.example.org/orvanti-software"}));
}

TEST_F(TForm10Test, ContrattoShowsTheLicenceModallyUntilItsOk) {
    const LocaleInForce italian(QLocale(QLocale::Italian, QLocale::Italy));
    QString caption, firstLine;
    bool readOnly = false;
    int licenceResult = -1;
    const QWindow* standsBy = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* licence = qobject_cast<TForm11*>(modal);
        EXPECT_NE(licence, nullptr);
        if (!licence) {
            if (modal) modal->close(); // never leave the test blocked
            return;
        }
        caption = licence->windowTitle();
        firstLine = licence->Memo1->toPlainText().section('\n', 0, 0);
        readOnly = licence->Memo1->isReadOnly();
        standsBy = licence->windowHandle()->transientParent();
        QObject::connect(licence, &QDialog::finished, [&](int result) { licenceResult = result; });
        QTest::mouseClick(licence->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(about.Button2, Qt::LeftButton); // returns once the licence is closed
    EXPECT_EQ(caption, "Contratto");
    EXPECT_EQ(firstLine, "TASSELIO - CONTRATTO DI LICENZA");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(licenceResult, 1);
    // The window manager keeps it above the about box, not under it.
    EXPECT_EQ(standsBy, about.windowHandle());
    EXPECT_TRUE(about.isVisible());
}

TEST_F(TForm10Test, OkClosesWithResultOne) {
    QTest::mouseClick(about.Button1, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), 1);
}

} // namespace
} // namespace tasselio
