// What both programs' main functions do: build the program object, attach the Qt face with its
// printer and dialogs, open the program's one way in, and run until the program ends.
#pragma once

#include <memory>

#include <QApplication>
#include <QString>

#include "apps/assets_folder.h"
#include "toolkit/qt/qt_colourdialog.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_filedialog.h"
#include "toolkit/qt/qt_printer.h"

template <class Program, class FirstWindow>
int programMain(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);

    Program program;
    QApplication::setApplicationName(QString::fromStdString(program.productName()));
    tk::qt::QtFace face(program, assetsFolder());
    program.setPrinter(std::make_unique<tk::qt::QtPrinter>(face));
    program.setFileDialog(std::make_unique<tk::qt::QtFileDialog>(face));
    program.setColourDialog(std::make_unique<tk::qt::QtColourDialog>(face));
    program.run([&] { program.template win<FirstWindow>(); });
    return program.ended() ? 0 : face.exec();
}
