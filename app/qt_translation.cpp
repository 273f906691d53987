#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tirasol {

bool installSpanishQtTexts(QCoreApplication& application) {
    // The file is named outright, not looked up from the locale: the system's
    // locale does not decide the language of this program. QTranslator maps
    // the file into memory; a text is looked up there when Qt asks for it.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace tirasol
