// The about and system-information window's rows on a tenant without registration or backup folder.
#include "DokuIndexTenant.h"

#include "documents/Versionsinfo.h"
#include "foundation/MainGlobals.h"
#include "platform/widgets/StringGrid.h"

namespace {

class VersionsinfoWindow : public DokuIndexTenant {};

TEST_F(VersionsinfoWindow, TheRowsShowTheInstallationAndFillAgainFromRowOne) {
    Tenant().CloudModus = false;
    TpFrmVersionsinfo w;
    w.show();
    widgets::StringGrid& g = *w.pAdvSGVersInfo;
    EXPECT_EQ(g.cell(2, 3), "kein Eintrag gefunden");
    EXPECT_EQ(g.cell(1, 4), "pCloud");
    EXPECT_EQ(g.cell(2, 4), "no");
    EXPECT_EQ(g.cell(2, 5), "anna");  // UserAPName of the tenant list
    EXPECT_EQ(g.cell(2, 7), "1");
    EXPECT_EQ(g.cell(2, 8), "c:\\RududData_Sicherungen");
    EXPECT_TRUE(g.cell(1, 10).empty());
    w.FormActivate();
    EXPECT_EQ(g.cell(2, 8), "c:\\RududData_Sicherungen");
    EXPECT_TRUE(g.cell(1, 10).empty());
}

}  // namespace
