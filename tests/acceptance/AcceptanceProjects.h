#pragma once
// A new project made as the user makes one: "Ordner", "Neu", its number and name, "ok".
#include "AcceptanceEditing.h"

#include "documents/TpFrmProjektNeu.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace acceptance {

class ProjectWalk : public EditingWalk {
protected:
    // "Ordner"; `inside` works the browser, which it must leave.
    void inBrowser(const std::function<void(TpFrmProjekt*)>& inside) {
        whenModal([inside](QWidget* m) {
            auto* b = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(b, nullptr) << m->metaObject()->className();
            inside(b);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
    }

    // Queues the browser and the new-project dialog; `then` runs in the browser once the new
    // project is its current one, and must leave the browser or open the next window. The caller
    // clicks "Ordner".
    void whenNewProject(const std::string& number, const std::string& name,
                        std::function<void(TpFrmProjekt*)> then) {
        auto returned = std::make_shared<bool>(false);
        whenNewProjectTyped(number, name, [returned, then](Browser browser, TpFrmProjektNeu* d) {
            later([d] { click(d->pBBProjok); });
            // The browser's "Neu" has done its work: the dialog stored and the lists filled anew.
            once([browser, returned] { return *returned || !*browser; },
                 [browser, then] {
                     if (*browser) then(*browser);
                 },
                 [browser] {
                     if (*browser) QMetaObject::invokeMethod(*browser, "reject", Qt::QueuedConnection);
                 });
        }, returned);
    }
    // The same up to the number and name typed into the dialog; `typed` goes on from there with
    // the browser and the dialog. `returned` is set once the browser's "Neu" has returned.
    using Browser = std::shared_ptr<QPointer<TpFrmProjekt>>;
    void whenNewProjectTyped(const std::string& number, const std::string& name,
                             std::function<void(Browser, TpFrmProjektNeu*)> typed,
                             std::shared_ptr<bool> returned = {}) {
        auto browser = std::make_shared<QPointer<TpFrmProjekt>>();
        whenModal([browser, returned](QWidget* m) {
            *browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(*browser, nullptr) << m->metaObject()->className();
            later([browser, returned] {
                click((*browser)->pBBNeu1);
                if (returned) *returned = true;
            });
        });
        whenModal([=](QWidget* m) {
            auto* d = qobject_cast<TpFrmProjektNeu*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            type(d->pEProjNr, number);
            type(d->pEProjName, name);
            typed(browser, d);
        });
    }
};

}  // namespace acceptance
