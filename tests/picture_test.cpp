// Pictures from the program's resources: the bitmap and JPEG loaders and the decoder, over
// pictures of the tests' own (tests/resources), which the program itself does not carry.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundations/ShellHelpers.h"
#include "platform/controls/Picture.h"

namespace {

// The colour of one pixel of a bitmap, read back through GDI.
COLORREF PixelAt(const zl::Bitmap& b, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  // GDI reads a bitmap's pixels only through a device context it is selected into, and a bitmap
  // can be in just one at a time.
  HGDIOBJ old = SelectObject(dc, b.Handle());
  const COLORREF c = GetPixel(dc, x, y);
  // The old object goes back before the context is deleted, so the bitmap is free to be selected
  // again by the next call.
  SelectObject(dc, old);
  DeleteDC(dc);
  return c;
}

// JPEG is lossy: a solid area comes back close to its colour, not exactly.
void ExpectNear(COLORREF got, COLORREF want, const char* where) {
  // The channel values are bytes that promote to int, so the difference may be negative before
  // abs: 250 against 255 gives -5, then 5, which passes.
  EXPECT_LE(std::abs(GetRValue(got) - GetRValue(want)), 24) << where;
  EXPECT_LE(std::abs(GetGValue(got) - GetGValue(want)), 24) << where;
  EXPECT_LE(std::abs(GetBValue(got) - GetBValue(want)), 24) << where;
}

// Returns a copy of the resource, which a test may cut or overwrite freely. A resource that isn't
// found gives an empty vector, so callers assert a minimum size before they index into it.
std::vector<unsigned char> ResourceBytes(const char* name, const char* type) {
  const void* data = nullptr;
  size_t size = 0;
  if (!zl::FindResourceData(name, type, data, size)) return {};
  const auto* p = static_cast<const unsigned char*>(data);
  return {p, p + size};
}

TEST(BitmapResource, LoadsWithNameAndTypeInAnyCase) {
  zl::Bitmap face;
  LoadBitmapResource(face, "TestFace", "bmp");
  ASSERT_FALSE(face.Empty());
  EXPECT_EQ(face.Width(), 21);
  EXPECT_EQ(face.Height(), 13);
  // Rows are stored bottom up in the file; the picture must not come out flipped.
  EXPECT_EQ(PixelAt(face, 0, 0), RGB(255, 0, 0));
  // The corners differ in colour, so mirrored columns or exchanged red and blue would show as
  // well.
  EXPECT_EQ(PixelAt(face, 20, 0), RGB(0, 255, 0));
  EXPECT_EQ(PixelAt(face, 0, 12), RGB(0, 0, 255));
  EXPECT_EQ(PixelAt(face, 20, 12), RGB(255, 255, 255));
}

struct MissCase {
  const char* name;
  const char* type;
};

class LoadersLeaveTargetTest : public testing::TestWithParam<MissCase> {};

TEST_P(LoadersLeaveTargetTest, WhenNothingUsableIsFound) {
  zl::Bitmap target;
  LoadBitmapResource(target, "TESTFACE", "BMP");
  ASSERT_FALSE(target.Empty());
  // Comparing handles shows that the target was left alone, where comparing sizes would also
  // accept a reloaded picture.
  const HBITMAP before = target.Handle();

  LoadBitmapResource(target, GetParam().name, GetParam().type);
  EXPECT_EQ(target.Handle(), before);
  LoadJpegResource(target, GetParam().name, GetParam().type);
  EXPECT_EQ(target.Handle(), before);
  EXPECT_EQ(target.Width(), 21);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadersLeaveTargetTest,
                         testing::Values(MissCase{"NoSuchFace", "bmp"},  // no such name
                                         MissCase{"TestFace", "jpg"},    // name under another type
                                         MissCase{"", "bmp"}));

// The JPEG resource does exist, so the empty target means its data was refused, not that the
// lookup missed.
TEST(BitmapResource, JpegDataIsNoBitmap) {
  zl::Bitmap target;
  LoadBitmapResource(target, "TestPic", "jpg");
  EXPECT_TRUE(target.Empty());
}

TEST(JpegResource, DecodesAtFullSizeInTheRightColours) {
  zl::Bitmap pic;
  LoadJpegResource(pic, "testpic", "jpg");
  ASSERT_FALSE(pic.Empty());
  EXPECT_EQ(pic.Width(), 48);
  EXPECT_EQ(pic.Height(), 32);
  // The points lie inside the solid areas, away from the border where JPEG blurs. Exchanged red
  // and blue would be off by 255, far beyond the tolerance of 24.
  ExpectNear(PixelAt(pic, 8, 4), RGB(255, 0, 0), "left top");
  ExpectNear(PixelAt(pic, 8, 28), RGB(255, 0, 0), "left bottom");
  ExpectNear(PixelAt(pic, 40, 4), RGB(0, 0, 255), "right top");
  BITMAP info{};
  ASSERT_TRUE(GetObjectA(pic.Handle(), sizeof info, &info));
  EXPECT_EQ(info.bmBitsPixel, 24);
}

TEST(JpegResource, BitmapDataIsNoJpeg) {
  zl::Bitmap target;
  LoadJpegResource(target, "testface", "bmp");
  EXPECT_TRUE(target.Empty());
}

struct DamageCase {
  const char* name;
  size_t keep;        // bytes of the real picture kept; 0: junk instead
};

class DamagedJpegTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedJpegTest, ReturnsFalseAndLeavesTheTarget) {
  std::vector<unsigned char> bytes = ResourceBytes("TestPic", "jpg");
  // Guarantees that the cuts to 2 and 40 bytes really shorten the data; resize would pad a smaller
  // picture with zeros.
  ASSERT_GT(bytes.size(), 200u);
  if (GetParam().keep == 0)
    bytes.assign(300, 0x5A);
  else
    bytes.resize(GetParam().keep);
  zl::Bitmap target;
  LoadBitmapResource(target, "TestFace", "bmp");
  const HBITMAP before = target.Handle();
  EXPECT_FALSE(zl::DecodeJpeg(bytes.data(), bytes.size(), target));
  EXPECT_EQ(target.Handle(), before);
}

// The last argument turns each case's name into its test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedJpegTest,
                         testing::Values(DamageCase{"Junk", 0}, DamageCase{"SignatureOnly", 2},
                                         DamageCase{"CutInTheHeader", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Jpeg, NothingToDecode) {
  zl::Bitmap target;
  EXPECT_FALSE(zl::DecodeJpeg(nullptr, 0, target));
  EXPECT_TRUE(target.Empty());
}

TEST(Bitmap, DamagedFilesAreRefused) {
  const std::vector<unsigned char> good = ResourceBytes("TestFace", "bmp");
  // Keeps the iterator arithmetic and the byte indices below, up to 21, inside the file.
  ASSERT_GT(good.size(), 100u);
  // Each case damages its own copy. Header fields are little-endian: bytes 10 and 11 make the low
  // half of the pixel offset 0xFFF0, or 65520, and bytes 18 to 21 make the width 0x7FFFFFFF.
  struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"cut in the pixels", {good.begin(), good.end() - 10}},
      {"cut in the header", {good.begin(), good.begin() + 30}},
      {"no BM", [&] { auto b = good; b[0] = 'X'; return b; }()},
      {"bits beyond the end", [&] { auto b = good; b[10] = 0xF0; b[11] = 0xFF; return b; }()},
      {"huge width", [&] { auto b = good; b[18] = 0xFF; b[19] = 0xFF; b[20] = 0xFF; b[21] = 0x7F; return b; }()},
  };
  for (auto& c : cases) {
    zl::Bitmap b;
    EXPECT_FALSE(b.LoadFromMemory(c.bytes.data(), c.bytes.size())) << c.what;
    EXPECT_TRUE(b.Empty()) << c.what;
  }
  // The undamaged bytes still load, so the refusals above come from the damage alone.
  zl::Bitmap ok;
  EXPECT_TRUE(ok.LoadFromMemory(good.data(), good.size()));
}

TEST(Bitmap, MovingHandsOverTheHandle) {
  zl::Bitmap a;
  LoadBitmapResource(a, "TestFace", "bmp");
  const HBITMAP h = a.Handle();
  zl::Bitmap b(std::move(a));
  EXPECT_TRUE(a.Empty());
  EXPECT_EQ(b.Handle(), h);
  zl::Bitmap c;
  c = std::move(b);
  EXPECT_EQ(c.Handle(), h);
  EXPECT_EQ(c.Width(), 21);
  // Equal handle values would also match a deleted bitmap; GetObjectType returns 0 for one, so
  // this shows it survived both moves.
  EXPECT_EQ(GetObjectType(h), static_cast<DWORD>(OBJ_BITMAP));
}

// The tests' pictures are linked into the tests only.
TEST(ProgramResources, HoldTheProgramsPicturesAndNoTestPictures) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string exe = path;
  // The path is taken from the test's own folder, not the current directory: C:\\out\\tests\\t.exe
  // leads to C:\\out\\tests\\..\\bin\\ZorLumvo.exe.
  exe = exe.substr(0, exe.find_last_of('\\') + 1) + "..\\bin\\ZorLumvo.exe";
  // As a data file the program is only mapped for its resources; none of its code runs.
  HMODULE program = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  // This must stop the test: with a null module FindResourceA would search the test executable
  // itself.
  ASSERT_NE(program, nullptr) << exe;
  EXPECT_NE(FindResourceA(program, "BTNQXSTART", "BMP"), nullptr);
  EXPECT_NE(FindResourceA(program, "TOOLBUTTONS", "JPG"), nullptr);
  EXPECT_EQ(FindResourceA(program, "TESTFACE", "BMP"), nullptr);
  EXPECT_EQ(FindResourceA(program, "TESTPIC", "JPG"), nullptr);
  FreeLibrary(program);
}

}  // namespace
