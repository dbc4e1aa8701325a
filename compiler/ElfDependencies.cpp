/*
 * Reads an ELF file directly, without loading or running it, to learn its interpreter and the
 * libraries it needs. FromFile checks the magic bytes, then ReadObject goes from the ELF header to
 * the program headers, from there to the dynamic table, and finally to the string table holding
 * the names. All reads go through File::ReadAt, which refuses ranges outside the file. Structures
 * are read in the native layout, which is why class, byte order and machine must match first.
 */
#include "compiler/ElfDependencies.h"

#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only objects of the machine the editor runs on: the player is built beside it.
#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#else
#error "ElfDependencies: unknown machine"
#endif
// Word size and byte order of this very build, to be compared with the identification bytes of the
// file.
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

class File {
public:
    explicit File(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        // A directory, a device or a failed open leaves the size at 0, so IsOpen answers false.
        if (m_fd >= 0 && fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode))
            m_size = static_cast<std::uint64_t>(status.st_size);
    }
    ~File() {
        if (m_fd >= 0) close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const { return m_fd >= 0 && m_size > 0; }
    // Reads exactly `size` bytes at `offset`; false when they are not all in the file.
    bool ReadAt(std::uint64_t offset, std::uint64_t size, void* into) const {
        // Written as a subtraction because offset + size could wrap around: in a file of 100
        // bytes, offset 90 allows at most 10 bytes.
        if (offset > m_size || size > m_size - offset) return false;
        auto* bytes = static_cast<char*>(into);
        while (size > 0) {
            // pread may return fewer bytes than asked, so the loop continues from where it
            // stopped. An error or an early end of file fails the whole read.
            const ssize_t n = pread(m_fd, bytes, size, static_cast<off_t>(offset));
            if (n <= 0) return false;
            bytes += n;
            offset += static_cast<std::uint64_t>(n);
            size -= static_cast<std::uint64_t>(n);
        }
        return true;
    }
    std::uint64_t Size() const { return m_size; }

private:
    int m_fd;
    std::uint64_t m_size = 0;
};

// The file offset of the address `address` of a loaded segment, or false.
bool OffsetOf(const std::vector<ElfW(Phdr)>& segments, std::uint64_t address, std::uint64_t& offset) {
    for (const ElfW(Phdr)& segment : segments)
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz) {
            offset = segment.p_offset + (address - segment.p_vaddr);
            return true;
        }
    return false;
}

ElfDependencies::Read ReadObject(const File& file, ElfDependencies& out) {
    using Read = ElfDependencies::Read;
    ElfW(Ehdr) header{};
    if (!file.ReadAt(0, sizeof header, &header)) return Read::Damaged;
    // The entry size must equal the native structure, since the program headers are read below as
    // one array.
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData || header.e_machine != kMachine ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        return Read::Damaged;

    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!segments.empty() && !file.ReadAt(header.e_phoff, segments.size() * sizeof(ElfW(Phdr)), segments.data()))
        return Read::Damaged;
    const ElfW(Phdr)* dynamic = nullptr;
    for (const ElfW(Phdr)& segment : segments) {
        if (segment.p_type == PT_INTERP) {
            // The limit keeps a damaged header from asking for a huge buffer.
            if (segment.p_filesz == 0 || segment.p_filesz > 4096) return Read::Damaged;
            std::string interpreter(segment.p_filesz, '\0');
            if (!file.ReadAt(segment.p_offset, segment.p_filesz, interpreter.data())) return Read::Damaged;
            // The segment includes the terminating zero; the string is cut at the first one.
            interpreter.resize(std::strlen(interpreter.c_str()));
            out.interpreter = interpreter;
        } else if (segment.p_type == PT_DYNAMIC) {
            // Points into the segments vector, which must not be resized while this pointer is in
            // use.
            dynamic = &segment;
        }
    }
    // A static program asks the loader for nothing.
    if (dynamic == nullptr) return Read::Ok;

    const std::uint64_t entries = dynamic->p_filesz / sizeof(ElfW(Dyn));
    // A table cannot have more entries than fit in the file; checking this first keeps a damaged
    // size from driving the allocation.
    if (entries == 0 || entries > file.Size() / sizeof(ElfW(Dyn))) return Read::Damaged;
    std::vector<ElfW(Dyn)> table(entries);
    if (!file.ReadAt(dynamic->p_offset, entries * sizeof(ElfW(Dyn)), table.data())) return Read::Damaged;
    std::uint64_t stringsAddress = 0, stringsSize = 0;
    bool hasStrings = false;
    std::vector<std::uint64_t> neededAt;
    for (const ElfW(Dyn)& entry : table) {
        // DT_NULL ends the table, even if the segment has room for more entries.
        if (entry.d_tag == DT_NULL) break;
        // The value is an offset into the string table, whose own entry may come later, so names
        // are resolved only after the loop.
        if (entry.d_tag == DT_NEEDED) neededAt.push_back(entry.d_un.d_val);
        if (entry.d_tag == DT_STRTAB) {
            stringsAddress = entry.d_un.d_ptr;
            hasStrings = true;
        }
        if (entry.d_tag == DT_STRSZ) stringsSize = entry.d_un.d_val;
    }
    if (neededAt.empty()) return Read::Ok;
    std::uint64_t stringsOffset = 0;
    // DT_STRTAB gives a memory address, not a file position, so it has to be mapped through the
    // loaded segments.
    if (!hasStrings || stringsSize == 0 || !OffsetOf(segments, stringsAddress, stringsOffset)) return Read::Damaged;
    std::string strings(stringsSize, '\0');
    if (!file.ReadAt(stringsOffset, stringsSize, strings.data())) return Read::Damaged;
    for (const std::uint64_t at : neededAt) {
        // Each name runs to the next zero byte: at offset 1 of "\0libm.so.6\0" the end is 10 and
        // the name is "libm.so.6". An offset past the table, a missing zero or an empty name means
        // Damaged.
        const std::size_t end = at < strings.size() ? strings.find('\0', at) : std::string::npos;
        if (end == std::string::npos || end == at) return Read::Damaged;
        out.needed.push_back(strings.substr(at, end - at));
    }
    return Read::Ok;
}

}  // namespace

ElfDependencies::Read ElfDependencies::FromFile(const std::string& path, ElfDependencies& out) {
    out = {};
    const File file(path);
    char magic[SELFMAG] = {};
    // A file shorter than the magic also counts as NotElf; Damaged is kept for files that do start
    // with it.
    if (!file.IsOpen() || !file.ReadAt(0, SELFMAG, magic) || std::memcmp(magic, ELFMAG, SELFMAG) != 0)
        return Read::NotElf;
    const Read result = ReadObject(file, out);
    // ReadObject may have stored the interpreter or some names before it failed, so the partial
    // result is dropped.
    if (result != Read::Ok) out = {};
    return result;
}
