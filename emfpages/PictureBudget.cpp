#include "PictureBudget.h"

#include "Errors.h"

namespace emfpages {

namespace {

void charge(uint64_t &used, uint64_t count, uint64_t limit, const char *what)
{
    if (count > limit - used)
        throw BadMetafileError(std::string("picture needs too many ") + what);
    used += count;
}

} // namespace

void PictureBudget::chargeListedPoints(uint64_t count)
{
    charge(m_listedPoints, count, kMaxPathPoints, "listed points");
}

void PictureBudget::chargePoints(uint64_t count)
{
    charge(m_points, count, kMaxPathPoints, "path points");
}

void PictureBudget::chargePrimitives(uint64_t count)
{
    charge(m_primitives, count, kMaxPrimitives, "drawing operations");
}

void PictureBudget::chargePixels(uint64_t count)
{
    charge(m_pixels, count, kMaxPixels, "bitmap pixels");
}

} // namespace emfpages
