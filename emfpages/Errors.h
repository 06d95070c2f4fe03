#pragma once

#include <stdexcept>
#include <string>

namespace emfpages {

// Results of the C functions; 0 is success.
enum class ResultCode : int {
    Ok = 0,
    NoDocument = 1,
    FileError = 2,
    BadMetafile = 3,
    PdfError = 4,
    OutOfMemory = 5,
    Internal = 6,
};

class EmfPagesError : public std::runtime_error
{
public:
    EmfPagesError(ResultCode code, const std::string &what)
        : std::runtime_error(what)
        , m_code(code)
    { }
    ResultCode code() const { return m_code; }

private:
    ResultCode m_code;
};

// A metafile that cannot be read: truncated, oversized, inconsistent or not a metafile.
class BadMetafileError : public EmfPagesError
{
public:
    explicit BadMetafileError(const std::string &what)
        : EmfPagesError(ResultCode::BadMetafile, what)
    { }
};

} // namespace emfpages
