// Reading a camt.054 notification of 10,000 entries with our reader, beside
// `xmllint --stream --noout` on the same file in the same run.
#include "accounting/BankFiles.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string notification(int entries) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.054.001.04\"><BkToCstmrDbtCdtNtfctn>"
                    "<GrpHdr><MsgId>BENCH</MsgId><CreDtTm>2024-03-31T10:00:00</CreDtTm></GrpHdr><Ntfctn>\n";
    for (int i = 0; i < entries; ++i) {
        char ref[28];
        std::snprintf(ref, sizeof ref, "%027d", 1000000 + i);
        const std::string amount = std::to_string(100 + i % 900) + "." + std::to_string(10 + i % 90);
        const std::string day = std::to_string(10 + i % 18);
        x += "<Ntry><Amt Ccy=\"CHF\">" + amount + "</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2024-03-" + day +
             "</Dt></BookgDt><ValDt><Dt>2024-03-" + day + "</Dt></ValDt><NtryDtls><TxDtls><Refs><AcctSvcrRef>" +
             std::to_string(i) + "</AcctSvcrRef></Refs><Amt Ccy=\"CHF\">" + amount +
             "</Amt><Chrgs><Rcrd><Amt Ccy=\"CHF\">0.75</Amt></Rcrd></Chrgs><RmtInf><Strd><CdtrRefInf><Tp><CdOrPrtry>"
             "<Prtry>QRR</Prtry></CdOrPrtry></Tp><Ref>" + ref +
             "</Ref></CdtrRefInf></Strd></RmtInf></TxDtls></NtryDtls></Ntry>\n";
    }
    return x + "</Ntfctn></BkToCstmrDbtCdtNtfctn></Document>\n";
}

double seconds(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / ("bench-camt-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "camt054.xml";
    std::ofstream(file, std::ios::binary) << notification(10000);

    // A workstation as the program leaves it: a tenant with its settings, the regional file, logging off.
    os::setProgramFolder(dir);
    fs::create_directories(os::configFolder());
    IniMandant().WriteString("Muster", "RududIniPfad", "c:\\TessaroData\\Muster");
    IniMandant().SetActiveTenant("Muster");
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, false);
    os::setDecimalSign(os::regional().decimalSign);

    std::size_t payments = 0;
    const auto readOurs = [&] {
        // As the bank import window reads it: the log switch asked once, the tags logged when it is on.
        std::function<void(const std::string&)> log;
        if (JoxAppData().ReadBool("Allgemein", "SchreibeLog", false))
            log = [](const std::string& name) { JoxLogfile::WriteLog("CurName", name, ""); };
        const auto r = bankfile::ReadCamtFile(os::toWindowsPath(file), bankfile::ReferenceLayout{}, log);
        if (!r.ok) std::abort();
        payments = r.payments.size();
    };
    const std::string cmd = "xmllint --stream --noout '" + file.string() + "'";
    const auto readFloor = [&] {
        if (std::system(cmd.c_str()) != 0) std::abort();
    };
    // The best of seven rounds each, ours and the floor taking turns: a load that comes and goes
    // falls on both alike.
    double ours = 1e9, floor = 1e9;
    for (int i = 0; i < 7; ++i) {
        ours = std::min(ours, seconds(readOurs));
        floor = std::min(floor, seconds(readFloor));
    }
    std::printf("camt 10000 entries (%zu payments, %.1f MB): ours %.3f s, xmllint --stream %.3f s, ratio %.2f\n",
                payments, double(fs::file_size(file)) / 1e6, ours, floor, ours / floor);
    fs::remove_all(dir);
    return 0;
}
