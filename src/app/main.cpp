// Entry point of the program.
#include "model/PuzzleModel.h"
#include "platform/BitmapView.h"
#include "render/EdgeTemplates.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

#include <memory>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tasselio");
    auto model = std::make_unique<tasselio::PuzzleModel>();
    std::string error;
    if (!tasselio::loadEdgeTemplates(*model, &error)) {
        QMessageBox::critical(nullptr, "Tasselio",
                              QString::fromStdString("Modelli dei pezzi non leggibili: " + error));
        return 1;
    }
    // Until the main window exists, show the outlines the program cuts with.
    QLabel sheet;
    sheet.setWindowTitle("Tasselio");
    sheet.setPixmap(QPixmap::fromImage(tasselio::viewAsImage(model->verticalEdgeTemplates).copy()));
    sheet.show();
    return app.exec();
}
