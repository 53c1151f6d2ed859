/*
 * Boots small XML configurations and checks how beans are created, filled, injected and started,
 * and how faults in them are reported. Probe is the bean under test and writes what happens to it
 * into a shared diary, so the order of the steps can be compared as text. The later tests call
 * injection and value casting directly, without any XML.
 */
#include "core/CoreTest.h"
#include "core/broadcasting/Bus.h"
#include "core/fileSystem/LocalFileSystem.h"
#include "core/utils/WorldTimeController.h"

namespace zoltary {
namespace {

using namespace testing;

// Shared by all probes and not emptied between tests. The import test compares it whole, so
// entries left by an earlier test would show up there.
std::vector<std::string> diary;

// The two plain injected fields are looked up by type, the third by the id "last". A label goes
// through its setter and leaves a diary entry, while count and partner are written without one.
struct Probe : Object {
    static void describeClass(ClassBuilder<Probe>& type) {
        type.named("test.Probe")
            .property("label", &Probe::setLabel)
            .property("count", &Probe::count)
            .property("partner", &Probe::partner)
            .injected(&Probe::clock)
            .injected(&Probe::fileSystem)
            .injected(&Probe::last, "last")
            .operation("adopt", &Probe::adopt)
            .operation("hear", &Probe::hear)
            .operation("start", &Probe::start);
    }

    void setLabel(std::string text) { diary.push_back("set " + (label = std::move(text))); }
    void adopt(Probe* child) { diary.push_back(label + (child ? " adopts" : " adopts nobody")); }
    void hear(const DataBusEvent& event) { diary.push_back(label + " hears " + event.data); }
    // Notes whether the clock was already there, which shows that injection comes before the init
    // method.
    void start() { diary.push_back("start " + label + (clock ? " injected" : "")); }

    std::string label;
    int32_t count = 0;
    Link<Probe> partner;
    Link<Probe> last;
    Link<WorldTimeController> clock;
    Link<IFS> fileSystem;
};

struct Container : CoreTest {
    Container() { ClassRegistry::instance().add<Probe>(); }

    // The label repeats the id, so diary entries name the bean. The extra attributes let a test
    // add inject.
    static std::string probe(const std::string& id, const std::string& attributes = "") {
        return "<bean id='" + id + "' class='test.Probe' init-method='start' " + attributes +
               "><property name='label' value='" + id + "'/></bean>";
    }
};

TEST_F(Container, WiresImportsBreadthFirstInThreePasses) {
    // Imports are resolved against the importing file's folder, so this leads to net/deep/b.xml
    // and not to the b.xml beside main.xml.
    writeBeans("net/a.xml", "<import resource='deep/b.xml'/>" + probe("a", "inject='True'"));
    // The clock's init method does not exist, and the start still completes.
    writeBeans("net/deep/b.xml", "<eventScope name='late'/>" + probe("last", "inject='true'") +
                                     "<bean class='WorldTimeController' init-method='absent'/>");
    writeBeans("b.xml", probe("b"));
    // The references point forward, to a bean and a scope that come with the last file read. Here
    // 0x28 is read as 40, ref wins over value, and a lookup-method whose ref is unknown passes
    // null.
    ASSERT_TRUE(boot(R"(
        <import resource="net/a.xml"/><import resource="b.xml"/>
        <bean id="first" class="test.Probe" init-method="start">
            <describeEvent scopeName="late" type="news" handler="hear"/>
            <lookup-method name="adopt" class="test.Probe"/>
            <lookup-method name="adopt" ref="nobody"/>
            <property name="label" value="first"/>
            <property name="count" value="0x28"/>
            <property name="partner" ref="last" value="ignored"/>
        </bean>)"));
    broadcast("late", DataBusEvent("news", "all"));

    // The main file comes first, then both of its imports, then the import inside net/a.xml.
    // Properties are set before lookup methods run, although the XML lists them after. No bean
    // starts until all are filled. Only "last" reports injection, because inject takes "true" and
    // not the "True" given to a.
    EXPECT_THAT(diary,
                ElementsAre("set first", "first adopts", "first adopts nobody", "set a", "set b", "set last",
                            "start first", "start a", "start b", "start last injected", "first hears all"));
    EXPECT_EQ(beanById<Probe>("first")->count, 40);
    EXPECT_EQ(beanById<Probe>("first")->partner.get(), beanById<Probe>("last").get());
    // A lookup by class gives the bean added last.
    EXPECT_EQ(bean<Probe>()->label, "last");
}

TEST_F(Container, EachFaultStopsTheStartWithItsMessage) {
    const auto holding = [](const std::string& child) {
        return "<bean class='test.Probe'>" + child + "</bean>";
    };
    // The two files import each other. The expected message keeps the "../", since the path is
    // joined to the importing file's folder and reported in that form.
    writeBeans("loop/a.xml", "<import resource='../loop/b.xml'/>");
    writeBeans("loop/b.xml", "<import resource='a.xml'/>");
    folder.write("broken.xml", "<beans><bean></beans>");
    const std::pair<std::string, std::string> faults[] = {
        {"<eventScope/>", "Scope name is not defined"},
        {"<bean id='x'/>", "Class not defined for bean <bean id=\"x\""},
        {"<bean class='wrong.Probe'/>",
         "Class wrong.Probe not defined in Application, you should create reference for that class in "
         "application maybe u mean one of values: test::Probe"},
        {holding("<property value='1'/>"), "Name for property is not set"},
        {holding("<property name='count'/>"),
         "instance or value is not set or is in not right format for count"},
        {holding("<property name='partner' ref='nobody'/>"),
         "Try to inject null instance in [object Probe] to field partner"},
        {holding("<property name='partner' class='WorldTimeController'/>"), "Cannot convert"},
        {holding("<property name='colour' value='1'/>"), "no member colour"},
        {holding("<scope/>"), "instance or value is not set or is in not right format for scope of <scope"},
        {holding("<scope value='game'/>"), "Scope can be added only on IEventBroadcaster object"},
        {holding("<lookup-method name='adopt'/>"),
         "lookup-method have bad format, class or instance not defined <lookup-method"},
        {holding("<lookup-method name='start' class='test.Probe'/>"), "no member start"},
        {holding("<describeEvent scopeName='lobby' type='x' handler='hear'/>"),
         "Broadcasting scope lobby, is not defined"},
        {"<import resource='missing.xml'/>", "ioc config loading error: ./missing.xml"},
        {"<import resource='broken.xml'/>", "ioc config loading error: ./broken.xml"},
        {"<import resource='loop/a.xml'/>", "Import cycle: ./loop/../loop/b.xml"},
    };
    for (const auto& [content, message] : faults) {
        EXPECT_FALSE(boot(content)) << content;
        // Taking the errors also clears them, so each fault has to yield exactly one of its own.
        EXPECT_THAT(takeUncaughtErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Container, InjectsTheLatestByIdClassOrInterfaceAndOverwritesWithNothing) {
    Probe probe;
    // Set beforehand to show that injection overwrites a field with null when the context has no
    // bean of that id.
    probe.last = &probe;
    addToContext(make<LocalFileSystem>());
    const auto later = make<LocalFileSystem>();
    // Registered under an id, and still found through the interface IFS, ahead of the file system
    // added before it.
    addToContext(later, "vfs");
    inject(probe);
    EXPECT_EQ(probe.fileSystem.get(), later.get());
    EXPECT_FALSE(probe.last);
    EXPECT_FALSE(probe.clock);

    addToContext(make<Probe>(), "last");
    addToContext(make<WorldTimeController>());
    inject(probe);
    EXPECT_TRUE(probe.last);
    EXPECT_TRUE(probe.clock);
}

TEST(Cast, TakesTheFirstRuleThatApplies) {
    // Whole numbers come first and may be followed by other text, so "1e3" stops at 1, while a
    // decimal point allows an exponent and "2.5e1x" gives 25. Values wrap at 32 bits: 4294967297
    // is 2^32 + 1 and becomes 1. What starts like no number stays text, as does "True", and the
    // "(String)" prefix forces text.
    const std::pair<const char*, ConfigValue> cases[] = {
        {"40", 40},       {" -12px", -12},      {"0xFF", 255},      {"1e3", 1},
        {"2.5e1x", 25.0}, {"127.0.0.1", 127.0}, {"4294967297", 1},  {"false", false},
        {"True", "True"}, {".5", ".5"},         {"fs.fs", "fs.fs"}, {"(String)127.0.0.1", "127.0.0.1"},
        {"(String)", ""}, {"-", "-"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(Cast::cast(text) == expected) << text;
}

} // namespace
} // namespace zoltary
