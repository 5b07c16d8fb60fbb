#include "platform/formula/Formula.h"

#include <muParser.h>

#include <cmath>

namespace formula {

Result Evaluate(const std::string& text, char decimalSign) {
    Result r;
    // Texts longer than a cell can hold are no formula of ours; keeps the parser's work bounded.
    if (text.empty() || text.size() > 1000 || text.find('\0') != std::string::npos) {
        r.fault = Fault::Syntax;
        return r;
    }
    try {
        mu::Parser p;
        // muparser keeps the number locale in a static member: set both signs on every parse,
        // or one comma formula would change how every later formula reads.
        p.SetDecSep(decimalSign == ',' ? ',' : '.');
        p.SetThousandsSep(0);
        p.SetArgSep(decimalSign == ',' ? ';' : ',');
        p.SetExpr(text);
        int n = 0;
        const double* v = p.Eval(n);
        if (n != 1) {
            r.fault = Fault::Several;
            return r;
        }
        if (!std::isfinite(v[0])) {
            r.fault = Fault::NotFinite;
            return r;
        }
        r.value = v[0];
    } catch (const mu::Parser::exception_type& e) {
        const auto code = e.GetCode();
        r.fault = (code == mu::ecUNASSIGNABLE_TOKEN || code == mu::ecUNEXPECTED_VAR) ? Fault::UnknownName
                                                                                       : Fault::Syntax;
    } catch (...) {
        r.fault = Fault::Syntax;
    }
    return r;
}

}  // namespace formula
