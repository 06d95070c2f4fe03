// The library's whole interface: seven functions with C linkage, exported by name.
#include "emfpages.h"

#include "DocumentSession.h"

// C linkage keeps each function's plain name, and default visibility exports it even when the rest
// of the library is built with hidden symbols.
#define EMFPAGES_EXPORT extern "C" __attribute__((visibility("default")))

using emfpages::DocumentSession;

namespace {

// ResultCode is a scoped enum and does not convert to an integer by itself, so the cast is made
// here once for all the functions below: Ok becomes 0, BadMetafile 3.
int32_t result(emfpages::ResultCode code)
{
    return static_cast<int32_t>(code);
}

} // namespace

// Like the functions below, it keeps no state of its own: what one call leaves for the next lives
// behind DocumentSession::instance().
EMFPAGES_EXPORT int32_t EMFPAGES_CALL BeginDoc(const char *FileName)
{
    return result(DocumentSession::instance().beginDoc(FileName));
}

EMFPAGES_EXPORT int32_t EMFPAGES_CALL EndDoc(void)
{
    return result(DocumentSession::instance().endDoc());
}

EMFPAGES_EXPORT int32_t EMFPAGES_CALL NewPage(void)
{
    return result(DocumentSession::instance().newPage());
}

EMFPAGES_EXPORT int32_t EMFPAGES_CALL PrintPageF(const char *FileName)
{
    return result(DocumentSession::instance().printPageFile(FileName));
}

EMFPAGES_EXPORT int32_t EMFPAGES_CALL PrintPageM(const void *Data, int32_t Size)
{
    return result(DocumentSession::instance().printPageMemory(Data, Size));
}

EMFPAGES_EXPORT int32_t EMFPAGES_CALL SetParameters(int32_t IntParam1, int32_t IntParam2, double FloatParam1,
                                                    double FloatParam2)
{
    return result(DocumentSession::instance().setParameters(IntParam1, IntParam2, FloatParam1, FloatParam2));
}

EMFPAGES_EXPORT int32_t EMFPAGES_CALL SetPage(uint8_t PageSize, uint8_t Orientation, int32_t Width, int32_t Height)
{
    return result(DocumentSession::instance().setPage(PageSize, Orientation, Width, Height));
}
