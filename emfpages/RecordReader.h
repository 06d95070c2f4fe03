#pragma once

#include "Errors.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace emfpages {

// Bounds-checked reads from one metafile record; the record may sit at any alignment.
class RecordReader final
{
public:
    RecordReader(const uint8_t *record, size_t size)
        : m_record(record)
        , m_size(size)
    { }

    template<typename T> T at(size_t offset) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, span(offset, sizeof(T)), sizeof(T));
        return value;
    }

    // Start of bytes [offset, offset + length), which must lie inside the record.
    const uint8_t *span(size_t offset, size_t length) const
    {
        if (offset > m_size || length > m_size - offset)
            throw BadMetafileError("record field outside its record");
        return m_record + offset;
    }

    bool has(size_t offset, size_t length) const { return offset <= m_size && length <= m_size - offset; }
    size_t size() const { return m_size; }
    const uint8_t *data() const { return m_record; }

private:
    const uint8_t *m_record;
    size_t m_size;
};

} // namespace emfpages
