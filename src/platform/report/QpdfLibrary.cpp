// qpdf's C interface opened on first use (platform/os/SharedLibrary.h): linked, qpdf brought its
// crypto and nine more libraries into every start, and only a PDF/A-3 export uses it.
#include <qpdf/qpdf-c.h>

#include "platform/os/SharedLibrary.h"

// The one place that names the library file: the forwarders below all go through it, so a change
// to another qpdf ABI means changing this string together with the header the file is compiled
// against. params is the parameter list with its types, args the same names without them; each
// comes in its own parentheses so that its commas do not split the macro's arguments.
#define QPDF_FORWARD(ret, name, params, args) TESSARO_FORWARD("libqpdf.so.29", ret, name, params, args)

extern "C" {
// The entries repeat prototypes of qpdf-c.h under C linkage, so callers include the usual header
// and call the usual names. With qpdf itself not linked, a function without an entry here is
// missing at link time. The order in args matters: in qpdf_oh_append_item, oh and item have the
// same type, and swapping them would still compile. qpdf_cleanup takes the handle's address
// because it also clears the caller's variable.
QPDF_FORWARD(qpdf_data, qpdf_init, (), ())
QPDF_FORWARD(void, qpdf_cleanup, (qpdf_data* q), (q))
QPDF_FORWARD(void, qpdf_silence_errors, (qpdf_data q), (q))
QPDF_FORWARD(QPDF_BOOL, qpdf_has_error, (qpdf_data q), (q))
QPDF_FORWARD(qpdf_error, qpdf_get_error, (qpdf_data q), (q))
QPDF_FORWARD(char const*, qpdf_get_error_full_text, (qpdf_data q, qpdf_error e), (q, e))
QPDF_FORWARD(QPDF_ERROR_CODE, qpdf_read, (qpdf_data q, char const* file, char const* password), (q, file, password))
QPDF_FORWARD(QPDF_ERROR_CODE, qpdf_read_memory,
             (qpdf_data q, char const* name, char const* buffer, unsigned long long size, char const* password),
             (q, name, buffer, size, password))
QPDF_FORWARD(qpdf_oh, qpdf_get_root, (qpdf_data q), (q))
QPDF_FORWARD(qpdf_oh, qpdf_get_trailer, (qpdf_data q), (q))
QPDF_FORWARD(qpdf_oh, qpdf_make_indirect_object, (qpdf_data q, qpdf_oh oh), (q, oh))
QPDF_FORWARD(QPDF_BOOL, qpdf_oh_is_dictionary, (qpdf_data q, qpdf_oh oh), (q, oh))
QPDF_FORWARD(QPDF_BOOL, qpdf_oh_get_value_as_utf8, (qpdf_data q, qpdf_oh oh, char const** value, size_t* length),
             (q, oh, value, length))
QPDF_FORWARD(qpdf_oh, qpdf_oh_get_key, (qpdf_data q, qpdf_oh oh, char const* key), (q, oh, key))
QPDF_FORWARD(qpdf_oh, qpdf_oh_get_dict, (qpdf_data q, qpdf_oh oh), (q, oh))
QPDF_FORWARD(void, qpdf_oh_replace_key, (qpdf_data q, qpdf_oh oh, char const* key, qpdf_oh item), (q, oh, key, item))
QPDF_FORWARD(void, qpdf_oh_append_item, (qpdf_data q, qpdf_oh oh, qpdf_oh item), (q, oh, item))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_null, (qpdf_data q), (q))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_integer, (qpdf_data q, long long value), (q, value))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_name, (qpdf_data q, char const* name), (q, name))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_binary_string, (qpdf_data q, char const* s, size_t n), (q, s, n))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_binary_unicode_string, (qpdf_data q, char const* s, size_t n), (q, s, n))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_array, (qpdf_data q), (q))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_dictionary, (qpdf_data q), (q))
QPDF_FORWARD(qpdf_oh, qpdf_oh_new_stream, (qpdf_data q), (q))
QPDF_FORWARD(void, qpdf_oh_replace_stream_data,
             (qpdf_data q, qpdf_oh s, unsigned char const* buf, size_t len, qpdf_oh filter, qpdf_oh parms),
             (q, s, buf, len, filter, parms))
QPDF_FORWARD(QPDF_ERROR_CODE, qpdf_init_write, (qpdf_data q, char const* file), (q, file))
QPDF_FORWARD(void, qpdf_set_minimum_pdf_version, (qpdf_data q, char const* version), (q, version))
QPDF_FORWARD(void, qpdf_set_object_stream_mode, (qpdf_data q, enum qpdf_object_stream_e mode), (q, mode))
QPDF_FORWARD(QPDF_ERROR_CODE, qpdf_write, (qpdf_data q), (q))
}
