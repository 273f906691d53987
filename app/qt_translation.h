// Qt's own texts in Spanish: the context menu of a text field, the button of
// a message box and whatever else Qt writes itself. The program is Spanish,
// so they are Spanish whatever the system's locale; the texts the windows set
// themselves are not translated.
#pragma once

class QCoreApplication;

namespace tirasol {

// Installs Qt's Spanish translation (qtbase_es.qm, from Qt's translations
// folder) on `application`, before the first window is built. Returns false
// where the file is missing; Qt's texts then stay in English.
bool installSpanishQtTexts(QCoreApplication& application);

}  // namespace tirasol
