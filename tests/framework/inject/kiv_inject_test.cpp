/*
 * Exercises a dependency container from registration to use. Types are registered under an
 * optional key, Resolve hands out instances, and Inject fills the members that a class lists in
 * its static InjectMembers. Most tests use the fixture's own container; the last one goes through
 * the static KivInject, which a bootstrapper component fills when it is created. That state is
 * shared by the whole process, so the test clears the injector at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/inject/inject_attribute.h"
#include "framework/inject/kiv_abstract_bootstrapper.h"
#include "framework/inject/kiv_inject.h"
#include "framework/inject/kiv_inject_container.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace Corvane {
// Sits in a namespace other than that of the tests, so the expected full name Corvane.Wallet shows
// that the qualifier comes from the type itself.
class Wallet {
public:
    int coins = 0;
};
} // namespace Corvane

namespace Kivhold::Inject {
namespace {

using Corvane::Wallet;

int madeCount = 0;

// Numbers its instances from 1 through madeCount. The ids tell two objects apart, and the count
// shows when construction happens.
class Counter {
public:
    Counter() { id = ++madeCount; }
    int id;
};

class IScore {
public:
    virtual ~IScore() = default;
    virtual int Points() const = 0;
};
// Another base first, so the IScore part does not start at the object's address.
class Padding {
public:
    virtual ~Padding() = default;
    long pad = 7;
};
// Converting a Score pointer to IScore has to shift the address past the Padding part. If the
// container handed out the unshifted address, Points() would be called through the wrong vtable.
class Score final : public Padding, public IScore {
public:
    int Points() const override { return 42; }
};

class Screen {
public:
    std::shared_ptr<Wallet> wallet;
    std::shared_ptr<Counter> counter;
    std::shared_ptr<Wallet> notListed;
    // The order here is the order of filling, which matters when a later member can't be resolved.
    static auto InjectMembers() { return std::tuple{Injected(&Screen::wallet), Injected(&Screen::counter)}; }
};

class LobbyScreen : public Screen {
public:
    std::shared_ptr<IScore> score;
    // Hides the static function of the base, so the base list has to be joined in by hand; without
    // it wallet and counter would stay null. The score is asked for under the key best, not the
    // empty key.
    static auto InjectMembers() {
        return std::tuple_cat(Screen::InjectMembers(), std::tuple{Injected(&LobbyScreen::score, InjectAttribute("best"))});
    }
};

class InjectTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the count restarts along with the container.
    InjectTest() { madeCount = 0; }
    KivInjectContainer container;
};

TEST_F(InjectTest, TypeNamesAreShortAndNamespaceQualified) {
    EXPECT_EQ(KivType::Of<Wallet>().Name, "Wallet");
    EXPECT_EQ(KivType::Of<Wallet>().FullName, "Corvane.Wallet");
    EXPECT_EQ(KivType::Of<IServiceLocator>().FullName, "Kivhold.Inject.IServiceLocator");
}

TEST_F(InjectTest, ResolutionFailuresCarryTheExactMessages) {
    struct Case {
        std::function<void()> resolve;
        std::string message;
    };
    // The rows run in order on one container and depend on it: the first needs Wallet to be
    // unknown, the second registers it under main, and the third relies on that registration. The
    // empty pair of backticks is the default key.
    const std::vector<Case> cases = {
        {[&] { container.Resolve<Wallet>(); }, "The type `Wallet` is not registered."},
        {[&] {
             container.RegisterSingleton(std::make_shared<Wallet>(), "main");
             container.Resolve<Wallet>();
         },
         "There is no implementation registered with the key `` for the type `Corvane.Wallet`."},
        {[&] { container.Resolve<Wallet>("spare"); },
         "There is no implementation registered with the key `spare` for the type `Corvane.Wallet`."},
    };
    for (const auto& c : cases) {
        try {
            c.resolve();
            ADD_FAILURE() << "no exception for: " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(InjectTest, PlainRegistrationMakesANewObjectEachTimeSingletonsOne) {
    container.Register<Counter>();
    EXPECT_NE(container.Resolve<Counter>()->id, container.Resolve<Counter>()->id);

    KivInjectContainer other;
    other.RegisterSingleton<Counter>();
    // Both objects counted so far come from the two plain Resolve calls above.
    EXPECT_EQ(madeCount, 2);  // lazy: nothing made at registration
    auto first = other.Resolve<Counter>();
    EXPECT_EQ(other.Resolve<Counter>(), first);
    EXPECT_EQ(madeCount, 3);
}

TEST_F(InjectTest, GivenSingletonIsReturnedAsIsAndNotInjected) {
    auto screen = std::make_shared<Screen>();
    // Neither Wallet nor Counter is registered, so an attempt to inject the screen would throw.
    container.RegisterSingleton(screen);
    EXPECT_EQ(container.Resolve<Screen>(), screen);
    EXPECT_EQ(screen->wallet, nullptr);
}

TEST_F(InjectTest, InterfaceRegistrationPointsAtTheInterfacePart) {
    container.RegisterSingleton<IScore, Score>("best");
    std::shared_ptr<IScore> score = container.Resolve<IScore>("best");
    EXPECT_EQ(score->Points(), 42);
    EXPECT_EQ(container.Resolve<IScore>("best"), score);
}

TEST_F(InjectTest, InjectFillsListedMembersIncludingTheBaseOnes) {
    auto wallet = std::make_shared<Wallet>();
    container.RegisterSingleton(wallet);
    container.Register<Counter>();
    container.RegisterSingleton<IScore, Score>("best");
    LobbyScreen lobby;
    // Inject takes a raw pointer and returns the same one, so it works on an object on the stack.
    EXPECT_EQ(container.Inject(&lobby), &lobby);
    EXPECT_EQ(lobby.wallet, wallet);
    EXPECT_NE(lobby.counter, nullptr);
    EXPECT_EQ(lobby.score->Points(), 42);
    EXPECT_EQ(lobby.notListed, nullptr);
}

TEST_F(InjectTest, InjectionGoesByTheStaticType) {
    container.RegisterSingleton(std::make_shared<Wallet>());
    container.Register<Counter>();
    LobbyScreen lobby;
    Screen* asBase = &lobby;
    // IScore is not registered here, so going by the dynamic type would throw.
    container.Inject(asBase);  // only what Screen lists; the keyed score is never asked for
    EXPECT_NE(lobby.wallet, nullptr);
    EXPECT_EQ(lobby.score, nullptr);
}

TEST_F(InjectTest, InjectingAnUnregisteredTypeRegistersIt) {
    container.RegisterSingleton(std::make_shared<Wallet>());
    container.Register<Counter>();
    Screen screen;
    container.Inject(&screen);
    // Now resolvable under the empty key as a plain registration.
    auto made = container.Resolve<Screen>();
    EXPECT_NE(made, container.Resolve<Screen>());
    EXPECT_NE(made->wallet, nullptr);
    // ... and registering it again is a duplicate.
    EXPECT_THROW(container.Register<Screen>(), std::invalid_argument);
}

TEST_F(InjectTest, FailedMemberKeepsTheMembersBeforeIt) {
    auto wallet = std::make_shared<Wallet>();
    container.RegisterSingleton(wallet);
    Screen screen;
    // Wallet comes first in the list and is already set when Counter fails; nothing is rolled
    // back.
    EXPECT_THROW(container.Inject(&screen), std::runtime_error);  // Counter is not registered
    EXPECT_EQ(screen.wallet, wallet);
    EXPECT_EQ(screen.counter, nullptr);
}

TEST_F(InjectTest, DuplicateRegistrationFailsAndKeepsTheFirst) {
    auto first = std::make_shared<Wallet>();
    container.RegisterSingleton(first, "main");
    EXPECT_THROW(container.RegisterSingleton(std::make_shared<Wallet>(), "main"), std::invalid_argument);
    EXPECT_EQ(container.Resolve<Wallet>("main"), first);
}

TEST_F(InjectTest, ContainerResolvesTheServiceLocatorToItself) {
    // The container is a plain member of the fixture, so the returned shared_ptr must not delete
    // it.
    EXPECT_EQ(container.Resolve<IServiceLocator>().get(), static_cast<IServiceLocator*>(&container));
}

TEST_F(InjectTest, SetupMakesAndInjects) {
    container.RegisterSingleton(std::make_shared<Wallet>());
    container.Register<Counter>();
    // Screen needs no registration of its own, but the types it lists do.
    auto screen = container.Setup<Screen>();
    EXPECT_NE(screen->wallet, nullptr);
}

// Counts its Configure calls and registers Wallet as a lazy singleton, which the test then reaches
// through KivInject.
class TestBootstrapper : public KivAbstractBootstrapper {
public:
    static inline int configured = 0;
    void Configure(IInjectContainer& aContainer) override {
        ++configured;
        aContainer.RegisterSingleton<Wallet>();
    }
};

TEST(BootstrapperTest, CreatesTheContainerWhenItsObjectIsCreated) {
    static const bool registered = [] {
        RegisterInjectTypes();
        platform::TypeRegistry::Global().AddComponentType<TestBootstrapper, KivAbstractBootstrapper>("TestBootstrapper");
        return true;
    }();
    (void)registered;
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Boot");
    // The object is active, so Add runs the creation step at once and Configure has been called by
    // the next line.
    scene.CreateObject("Game").Add<TestBootstrapper>();
    EXPECT_EQ(TestBootstrapper::configured, 1);
    ASSERT_NE(KivInject::Container(), nullptr);
    Screen screen;
    // Configure registers Wallet alone, and Screen also lists a Counter, so without this Inject
    // would throw.
    KivInject::Container()->Register<Counter>();
    KivInject::Inject(&screen);
    EXPECT_NE(screen.wallet, nullptr);
    EXPECT_EQ(screen.wallet, dynamic_cast<IServiceLocator*>(KivInject::Injector())->Resolve<Wallet>());
    KivInject::SetInjector(nullptr);
}

} // namespace
} // namespace Kivhold::Inject
