#include "windows.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

namespace quadshift {

void UnloadOthers(const Windows& windows, const forms::Form& closing)
{
    for (forms::Form* form : {static_cast<forms::Form*>(windows.form1), static_cast<forms::Form*>(windows.form2),
                              static_cast<forms::Form*>(windows.form3), static_cast<forms::Form*>(windows.form4)}) {
        if (form != &closing)
            form->Unload();
    }
}

} // namespace quadshift
