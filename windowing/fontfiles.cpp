// SPDX-License-Identifier: MIT
// Font files read, not mapped. Qt opens every font file with FreeType's FT_New_Face, which
// maps the whole file. The autohinter then reads a hundred or so glyphs scattered through a
// CJK font to find a face's blue zones, and every page it reads maps its neighbours with
// it: megabytes of the fonts stay resident for glyphs that are never drawn. This
// FT_New_Face, found before FreeType's own, opens the same face on a stream that reads
// only the bytes FreeType asks for.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// FreeType reads a glyph's metrics, its outline and its tables' small fields a few bytes at
// a time, from a few places in the file at once: they are served from the blocks last read.
constexpr unsigned long blockSize = 4096;
constexpr int blockCount = 16;

struct Block {
    unsigned long start = 0;
    unsigned long length = 0;
    unsigned long lastUse = 0; // 0: never read
    unsigned char bytes[blockSize];
};

struct FontFile {
    FT_StreamRec stream{}; // first: FreeType hands the stream back, and it is the file's
    int descriptor = -1;
    unsigned long uses = 0;
    Block blocks[blockCount];
};

unsigned long readAt(int descriptor, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    unsigned long done = 0;
    while (done < count) {
        const ssize_t got = pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

unsigned long readFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    auto* file = reinterpret_cast<FontFile*>(stream);
    if (count == 0) // a seek: FreeType takes anything but 0 as a failure
        return offset > stream->size ? 1 : 0;
    const unsigned long start = offset / blockSize * blockSize;
    if (offset + count > start + blockSize)
        return readAt(file->descriptor, offset, buffer, count);
    Block* block = &file->blocks[0];
    for (Block& candidate : file->blocks) {
        if (candidate.lastUse != 0 && candidate.start == start) {
            block = &candidate;
            break;
        }
        if (candidate.lastUse < block->lastUse)
            block = &candidate;
    }
    if (block->lastUse == 0 || block->start != start) {
        block->start = start;
        block->length = readAt(file->descriptor, start, block->bytes, blockSize);
    }
    block->lastUse = ++file->uses;
    const unsigned long within = offset - start;
    const unsigned long available = block->length > within ? block->length - within : 0;
    const unsigned long copied = count < available ? count : available;
    std::memcpy(buffer, block->bytes + within, copied);
    return copied;
}

// FreeType closes the stream when the face is done, or when opening it failed.
void closeFontFile(FT_Stream stream)
{
    auto* file = reinterpret_cast<FontFile*>(stream);
    close(file->descriptor);
    delete file;
}

// FreeType's own opening: the file mapped.
FT_Error openMapped(FT_Library library, const char* path, FT_Long faceIndex, FT_Face* face)
{
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_PATHNAME;
    arguments.pathname = const_cast<char*>(path);
    return FT_Open_Face(library, &arguments, faceIndex, face);
}

// The stream of a readable regular file with something in it, or null.
FontFile* openFontFile(const char* path)
{
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    FontFile* file = nullptr;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        file = new (std::nothrow) FontFile;
    if (!file) {
        close(descriptor);
        return nullptr;
    }
    file->descriptor = descriptor;
    file->stream.size = static_cast<unsigned long>(status.st_size);
    file->stream.read = readFontFile;
    file->stream.close = closeFontFile;
    return file;
}

} // namespace

// Whatever the stream cannot open, or FreeType would refuse before taking the stream
// (and so leave it open), FreeType's own opening decides: a file is refused as FreeType
// refuses it, with the same error.
extern "C" FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long faceIndex, FT_Face* face)
{
    if (!path)
        return FT_Err_Invalid_Argument;
    FontFile* file = library && (face || faceIndex < 0) ? openFontFile(path) : nullptr;
    if (!file)
        return openMapped(library, path, faceIndex, face);
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &file->stream;
    if (FT_Open_Face(library, &arguments, faceIndex, face) == 0)
        return 0;
    return openMapped(library, path, faceIndex, face);
}
