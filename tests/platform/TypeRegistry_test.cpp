/*
 * Registers a small class hierarchy at namespace scope with ZREGISTER_TYPE, then checks lookup,
 * creation by name, the subclass test and naming against it. Each registration gives a type, a
 * dotted name and the direct bases, and the registry follows those base links to reach more
 * distant ancestors. The tests share these registrations, so the last one, which tries conflicting
 * names, also checks that the first entries stay in force.
 */
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace typetest {

struct Animal {
  virtual ~Animal() = default;
  virtual std::string Sound() const = 0;
};
struct Dog : Animal {
  std::string Sound() const override { return "woof"; }
};
struct Puppy : Dog {
  std::string Sound() const override { return "yip"; }
};
// Its data and virtual table take up space ahead of Animal inside Cat, so a base pointer that was
// not adjusted would show.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// Animal is the second base, so its subobject sits at an offset.
struct Cat : Tagged, Animal {
  std::string Sound() const override { return "meow"; }
};
struct PlainBase {};  // no virtual destructor
// Deleting a Plain through a PlainBase pointer would be undefined, so it may be created as itself
// but not as its base.
struct Plain : PlainBase {};
// Concrete but without a default constructor: the registry can know the type yet has no way to
// make one.
struct NeedsArgument : Animal {
  explicit NeedsArgument(int) {}
  std::string Sound() const override { return ""; }
};
// Left out of the registrations below, to show what the registry answers for a type it does not
// know.
struct Unregistered {};
template <class T>
struct Box {};
// The twins get different prefixes but the same last part, which makes the short name Twin
// ambiguous.
struct Twin1 {};
struct Twin2 {};

}  // namespace typetest

using namespace typetest;

// Only direct bases are listed. Puppy names Dog alone, so getting from Puppy to Animal takes two
// links.
ZREGISTER_TYPE(Animal, "Zoo.Animal")
ZREGISTER_TYPE(Dog, "Zoo.Dog", Animal)
ZREGISTER_TYPE(Puppy, "Zoo.Kennel.Puppy", Dog)
ZREGISTER_TYPE(Cat, "Cat", Tagged, Animal)
ZREGISTER_TYPE(Plain, "Plain", PlainBase)
ZREGISTER_TYPE(NeedsArgument, "Zoo.NeedsArgument", Animal)
ZREGISTER_TYPE(Twin1, "Left.Twin")
ZREGISTER_TYPE(Twin2, "Right.Twin")

namespace {

using platform::TypeRegistry;

TEST(TypeRegistry, FindsByTypeFullAndShortName) {
  const platform::TypeInfo* puppy = TypeRegistry::Find<Puppy>();
  ASSERT_NE(puppy, nullptr);
  EXPECT_EQ(puppy->fullName, "Zoo.Kennel.Puppy");
  EXPECT_EQ(puppy->shortName, "Puppy");
  ASSERT_EQ(puppy->bases.size(), 1u);
  EXPECT_EQ(puppy->bases[0].type, typeid(Dog));
  EXPECT_EQ(TypeRegistry::FindByName("Zoo.Kennel.Puppy"), puppy);
  EXPECT_EQ(TypeRegistry::FindByName("Puppy"), puppy);
  EXPECT_EQ(TypeRegistry::FindByName("Cat")->type, typeid(Cat));
  // A name matches in full or by its last part; a piece from the middle on does not count.
  EXPECT_EQ(TypeRegistry::FindByName("Kennel.Puppy"), nullptr);
  EXPECT_EQ(TypeRegistry::FindByName("Twin"), nullptr);  // ambiguous short name
  EXPECT_EQ(TypeRegistry::FindByName("Left.Twin")->type, typeid(Twin1));
  EXPECT_EQ(TypeRegistry::Find<Unregistered>(), nullptr);
}

TEST(TypeRegistry, CreatesByNameAsTheTypeOrARegisteredBase) {
  auto dog = TypeRegistry::Create<Animal>("Zoo.Dog");
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->Sound(), "woof");

  auto puppy = TypeRegistry::Create<Animal>("Puppy");  // two steps up the chain
  ASSERT_NE(puppy, nullptr);
  EXPECT_EQ(puppy->Sound(), "yip");
  EXPECT_NE(TypeRegistry::Create<Dog>(std::type_index(typeid(Puppy))), nullptr);

  // Both bases of Cat, each pointer adjusted to its own subobject.
  auto catAsAnimal = TypeRegistry::Create<Animal>("Cat");
  ASSERT_NE(catAsAnimal, nullptr);
  EXPECT_EQ(catAsAnimal->Sound(), "meow");
  // The cast back reads run-time type data through the pointer, so it works only if that pointer
  // was moved to the Animal subobject.
  ASSERT_NE(dynamic_cast<Cat*>(catAsAnimal.get()), nullptr);
  auto catAsTagged = TypeRegistry::Create<Tagged>("Cat");
  ASSERT_NE(catAsTagged, nullptr);
  EXPECT_EQ(catAsTagged->tag, 7);

  EXPECT_NE(TypeRegistry::Create<Plain>("Plain"), nullptr);
}

TEST(TypeRegistry, CreateGivesNullWhenItCannot) {
  // Each failure gives a null pointer, not an exception, so callers must check the result.
  EXPECT_EQ(TypeRegistry::Create<Animal>("Zoo.Horse"), nullptr);      // unknown
  EXPECT_EQ(TypeRegistry::Create<Dog>("Cat"), nullptr);               // not a Dog
  EXPECT_EQ(TypeRegistry::Create<Animal>("Zoo.Animal"), nullptr);     // abstract
  EXPECT_EQ(TypeRegistry::Create<Animal>("NeedsArgument"), nullptr);  // no default
  EXPECT_EQ(TypeRegistry::Create<PlainBase>("Plain"), nullptr);       // unsafe delete
  EXPECT_EQ(TypeRegistry::Create<Animal>(std::type_index(typeid(Unregistered))), nullptr);
}

TEST(TypeRegistry, SameOrSubclassAlongRegisteredBases) {
  struct Row {
    std::type_index type, base;
    bool expected;
  };
  // The last two rows show that a type is the same as itself even when unregistered, but has no
  // bases then.
  const Row rows[] = {
      {typeid(Puppy), typeid(Animal), true},
      {typeid(Puppy), typeid(Dog), true},
      {typeid(Dog), typeid(Dog), true},
      {typeid(Dog), typeid(Puppy), false},
      {typeid(Cat), typeid(Tagged), true},
      {typeid(Cat), typeid(Dog), false},
      {typeid(Unregistered), typeid(Unregistered), true},
      {typeid(Unregistered), typeid(Animal), false},
  };
  for (const Row& row : rows) {
    // Names the failing pair, since the assertion is shared by the rows.
    SCOPED_TRACE(std::string(row.type.name()) + " < " + row.base.name());
    EXPECT_EQ(TypeRegistry::IsSameOrSubclass(row.type, row.base), row.expected);
  }
}

TEST(TypeRegistry, NamesFallBackToTheDemangledName) {
  EXPECT_EQ(TypeRegistry::FullName<Dog>(), "Zoo.Dog");
  EXPECT_EQ(TypeRegistry::ShortName<Cat>(), "Cat");
  // The C++ scope marks come out as dots, in the style of the registered names.
  EXPECT_EQ(TypeRegistry::FullName<Unregistered>(), "typetest.Unregistered");
  EXPECT_EQ(TypeRegistry::ShortName<Unregistered>(), "Unregistered");
  EXPECT_EQ(TypeRegistry::FullName<Box<typetest::Dog>>(), "typetest.Box<typetest.Dog>");
  // Dots inside the angle brackets do not count when cutting the prefix; a cut at the last dot
  // would leave "Dog>".
  EXPECT_EQ(TypeRegistry::ShortName<Box<typetest::Dog>>(), "Box<typetest.Dog>");
  EXPECT_EQ(TypeRegistry::FullName<int>(), "int");
}

TEST(TypeRegistry, ConflictingRegistrationsKeepTheFirst) {
  EXPECT_TRUE(TypeRegistry::Register<Dog>("Zoo.Dog"));     // same again: harmless
  EXPECT_FALSE(TypeRegistry::Register<Dog>("Zoo.Hound"));  // renamed
  struct Impostor {};
  EXPECT_FALSE(TypeRegistry::Register<Impostor>("Zoo.Dog"));  // name taken
  EXPECT_EQ(TypeRegistry::FindByName("Zoo.Dog")->type, typeid(Dog));
  // A refused registration leaves no entry behind for the type.
  EXPECT_EQ(TypeRegistry::Find<Impostor>(), nullptr);
}

}  // namespace
