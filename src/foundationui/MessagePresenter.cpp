/*
 * Shows each JoxMessage request as a modal TpMessagefrm in the regional default language and
 * returns its answer.
 */
#include "foundationui/MessagePresenter.h"

#include "foundationui/TpMessagefrm.h"
#include "platform/os/Regional.h"

void InstallMessagePresenter() {
    JoxMessage::SetPresenter([](const JoxMessage::Request& r) {
        TpMessagefrm form(r, os::regional().defaultLanguageId);
        form.exec();
        return form.answer();
    });
}
