// libzip opened on first use (platform/os/SharedLibrary.h): with it linked, every start would
// load it and the crypto library it brings.
#include <zip.h>

#include "platform/os/SharedLibrary.h"

// The parameter list and the argument list each come in their own parentheses, so the commas
// inside them don't split the macro call. For zip_fread the third argument is (zip_file_t* f,
// void* buf, zip_uint64_t n) and the fourth is (f, buf, n): the same names in the same order,
// since the second list is what gets passed on. The 4 in the library name is its binary interface
// number, so the zip.h used for the build has to belong to that interface.
#define ZIP_FORWARD(ret, name, params, args) TESSARO_FORWARD("libzip.so.4", ret, name, params, args)

extern "C" {
ZIP_FORWARD(int, zip_close, (zip_t* z), (z))
ZIP_FORWARD(zip_int64_t, zip_dir_add, (zip_t* z, const char* name, zip_flags_t f), (z, name, f))
ZIP_FORWARD(void, zip_discard, (zip_t* z), (z))
ZIP_FORWARD(int, zip_error_code_zip, (const zip_error_t* e), (e))
ZIP_FORWARD(void, zip_error_fini, (zip_error_t* e), (e))
ZIP_FORWARD(void, zip_error_init, (zip_error_t* e), (e))
ZIP_FORWARD(void, zip_error_init_with_code, (zip_error_t* e, int code), (e, code))
ZIP_FORWARD(const char*, zip_error_strerror, (zip_error_t* e), (e))
ZIP_FORWARD(int, zip_fclose, (zip_file_t* f), (f))
ZIP_FORWARD(zip_int64_t, zip_file_add, (zip_t* z, const char* name, zip_source_t* s, zip_flags_t f), (z, name, s, f))
ZIP_FORWARD(zip_file_t*, zip_fopen_index, (zip_t* z, zip_uint64_t i, zip_flags_t f), (z, i, f))
ZIP_FORWARD(zip_int64_t, zip_fread, (zip_file_t* f, void* buf, zip_uint64_t n), (f, buf, n))
ZIP_FORWARD(zip_error_t*, zip_get_error, (zip_t* z), (z))
ZIP_FORWARD(zip_int64_t, zip_get_num_entries, (zip_t* z, zip_flags_t f), (z, f))
ZIP_FORWARD(zip_int64_t, zip_name_locate, (zip_t* z, const char* name, zip_flags_t f), (z, name, f))
ZIP_FORWARD(zip_t*, zip_open, (const char* path, int flags, int* error), (path, flags, error))
ZIP_FORWARD(zip_t*, zip_open_from_source, (zip_source_t* s, int flags, zip_error_t* e), (s, flags, e))
ZIP_FORWARD(int, zip_register_cancel_callback_with_state,
            (zip_t* z, zip_cancel_callback cb, void (*free)(void*), void* state), (z, cb, free, state))
ZIP_FORWARD(int, zip_register_progress_callback_with_state,
            (zip_t* z, double precision, zip_progress_callback cb, void (*free)(void*), void* state),
            (z, precision, cb, free, state))
ZIP_FORWARD(int, zip_set_file_compression, (zip_t* z, zip_uint64_t i, zip_int32_t method, zip_uint32_t level),
            (z, i, method, level))
ZIP_FORWARD(zip_source_t*, zip_source_buffer, (zip_t* z, const void* data, zip_uint64_t n, int freep),
            (z, data, n, freep))
ZIP_FORWARD(zip_source_t*, zip_source_buffer_create, (const void* data, zip_uint64_t n, int freep, zip_error_t* e),
            (data, n, freep, e))
ZIP_FORWARD(zip_source_t*, zip_source_file, (zip_t* z, const char* path, zip_uint64_t start, zip_int64_t len),
            (z, path, start, len))
ZIP_FORWARD(void, zip_source_free, (zip_source_t* s), (s))
ZIP_FORWARD(int, zip_stat_index, (zip_t* z, zip_uint64_t i, zip_flags_t f, zip_stat_t* st), (z, i, f, st))
ZIP_FORWARD(const char*, zip_strerror, (zip_t* z), (z))
}
