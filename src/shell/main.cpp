#include "engine/form_vorn.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::QtPlatform toolkit;
    FormVorn game(toolkit);
    game.Form_Load();
    toolkit.showMainWindow();
    return app.exec();
}
