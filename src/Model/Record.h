#pragma once

// A record's copy, move and destruction touch every one of its optional fields. Left implicit,
// they were made again, inline, in every file that keeps a list of the record or reads one from a
// reply; declared here and defined in the record's own source they are made once. The default
// constructor stays inline and defaulted, so that `Record{}` still starts with every field absent.
//
//   struct Banners {
//       std::optional<int> id;
//       ...
//       RECORD_SPECIAL_MEMBERS(Banners);
//   };
//
// and in its source file, in the record's namespace: DEFINE_RECORD_SPECIAL_MEMBERS(Banners)
#define RECORD_SPECIAL_MEMBERS(Name)                                                               \
    Name() = default;                                                                              \
    Name(const Name&);                                                                             \
    Name(Name&&) noexcept;                                                                         \
    Name& operator=(const Name&);                                                                  \
    Name& operator=(Name&&) noexcept;                                                              \
    ~Name()

#define DEFINE_RECORD_SPECIAL_MEMBERS(Name)                                                        \
    Name::Name(const Name&) = default;                                                             \
    Name::Name(Name&&) noexcept = default;                                                         \
    Name& Name::operator=(const Name&) = default;                                                  \
    Name& Name::operator=(Name&&) noexcept = default;                                              \
    Name::~Name() = default;
