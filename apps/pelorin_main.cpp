// pelorin: arithmetic practice. The program starts with its main menu; there is no other way in.
#include <QApplication>

#include "apps/assets_folder.h"
#include "menus/frmMenu.h"
#include "toolkit/qt/qt_colourdialog.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_filedialog.h"
#include "toolkit/qt/qt_printer.h"

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelorin");

    pelorin::Pelorin program;
    tk::qt::QtFace face(program, assetsFolder());
    program.setPrinter(std::make_unique<tk::qt::QtPrinter>());
    program.setFileDialog(std::make_unique<tk::qt::QtFileDialog>());
    program.setColourDialog(std::make_unique<tk::qt::QtColourDialog>());
    program.run([&] { program.win<pelorin::frmMenu>(); });
    return program.ended() ? 0 : face.exec();
}
