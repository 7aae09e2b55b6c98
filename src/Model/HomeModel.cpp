/*
 * Turns the start page's JSON reply into a HomeModel and back. HomeModel::fromJson reads each
 * array key as a list of one record type, and each record's fromJson reads its own keys, with
 * Topic, Faculty and Category nested through r.record. toJson mirrors this with JsonWriter: put
 * for single values, putRecord for nested records and putList for lists, under the keys fromJson
 * reads. Copy, move and destruction are defined here for each record this file reads, inside the
 * namespace that declares it.
 */
#include "Model/HomeModel.h"

#include "platform/JsonReader.h"

namespace HomeModelData {

// Placed inside HomeModelData because Banners is declared there; the macro uses the bare name,
// which would not resolve at this point outside the namespace.
DEFINE_RECORD_SPECIAL_MEMBERS(Banners)

std::optional<Banners> Banners::fromJson(const QJsonValue& json)
{
    // Every field goes through the one reader r, and what fromJson returns is left to r.result(b)
    // rather than decided here.
    JsonReader r(json);
    Banners b;
    b.id = r.integer("id");
    b.is_deleted = r.boolean("is_deleted");
    b.banner_image = r.text("banner_image");
    b.position = r.text("position");
    b.status = r.text("status");
    b.redirect_url = r.text("redirect_url");
    b.created_at = r.text("created_at");
    b.updated_at = r.text("updated_at");
    return r.result(b);
}

QJsonObject Banners::toJson() const
{
    // Writes the same eight keys fromJson reads, so a renamed key must change in both methods.
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("banner_image", banner_image)
        .put("position", position)
        .put("status", status)
        .put("redirect_url", redirect_url)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Lectures)

std::optional<Lectures> Lectures::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Lectures l;
    l.id = r.integer("id");
    // topic and faculty are nested objects, read with r.record into the live-lecture Topic and
    // Faculty types that the header aliases; toJson writes them back with putRecord.
    l.topic = r.record<Topic>("topic");
    l.faculty = r.record<Faculty>("faculty");
    l.is_deleted = r.boolean("is_deleted");
    l.title = r.text("title");
    l.url = r.text("url");
    l.lecture_type = r.text("lecture_type");
    l.subject = r.text("subject");
    l.videos = r.text("videos");
    // Keys are matched as written, so lacture_date, like blog_discription and meta_discription in
    // Blogs, keeps this spelling in both fromJson and toJson; changing only one side makes the two
    // disagree.
    l.lacture_date = r.text("lacture_date");
    l.start_time = r.text("start_time");
    l.end_time = r.text("end_time");
    l.thumbnail = r.text("thumbnail");
    l.video_description = r.text("video_description");
    l.created_at = r.text("created_at");
    l.updated_at = r.text("updated_at");
    return r.result(l);
}

QJsonObject Lectures::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .putRecord("topic", topic)
        .putRecord("faculty", faculty)
        .put("is_deleted", is_deleted)
        .put("title", title)
        .put("url", url)
        .put("lecture_type", lecture_type)
        .put("subject", subject)
        .put("videos", videos)
        .put("lacture_date", lacture_date)
        .put("start_time", start_time)
        .put("end_time", end_time)
        .put("thumbnail", thumbnail)
        .put("video_description", video_description)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Purchase)

std::optional<Purchase> Purchase::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Purchase p;
    p.id = r.integer("id");
    // A purchase keeps its id alone; other keys of the entry are not stored, and toJson writes
    // back only id.
    return r.result(p);
}

QJsonObject Purchase::toJson() const
{
    return JsonWriter().put("id", id).object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Category)

std::optional<Category> Category::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Category c;
    c.id = r.integer("id");
    c.category_name = r.text("category_name");
    c.blog_category_image = r.text("blog_category_image");
    return r.result(c);
}

QJsonObject Category::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("category_name", category_name)
        .put("blog_category_image", blog_category_image)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Blogs)

std::optional<Blogs> Blogs::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Blogs b;
    b.id = r.integer("id");
    // The blog's category is one nested object, read with r.record as a Category and written back
    // with putRecord.
    b.category = r.record<Category>("category");
    b.is_deleted = r.boolean("is_deleted");
    b.blog_title = r.text("blog_title");
    b.blog_image = r.text("blog_image");
    b.blog_discription = r.text("blog_discription");
    b.blog_status = r.text("blog_status");
    b.meta_title = r.text("meta_title");
    b.meta_discription = r.text("meta_discription");
    b.slug = r.text("slug");
    b.status = r.text("status");
    b.created_at = r.text("created_at");
    b.updated_at = r.text("updated_at");
    return r.result(b);
}

QJsonObject Blogs::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .putRecord("category", category)
        .put("is_deleted", is_deleted)
        .put("blog_title", blog_title)
        .put("blog_image", blog_image)
        .put("blog_discription", blog_discription)
        .put("blog_status", blog_status)
        .put("meta_title", meta_title)
        .put("meta_discription", meta_discription)
        .put("slug", slug)
        .put("status", status)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(PracticeTest1)

std::optional<PracticeTest1> PracticeTest1::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    PracticeTest1 p;
    p.id = r.integer("id");
    p.is_deleted = r.boolean("is_deleted");
    p.mock_title = r.text("mock_title");
    // mock_type, series_id, total_questions, total_marks and is_accessible are read as integers,
    // while mock_duration, pass_per and negative_marks are read as text; nothing here converts one
    // to the other.
    p.mock_type = r.integer("mock_type");
    p.series_id = r.integer("series_id");
    p.mock_level = r.text("mock_level");
    p.mock_duration = r.text("mock_duration");
    p.pass_per = r.text("pass_per");
    p.negative_marks = r.text("negative_marks");
    // question_ids is a single text value, not an array, and is stored without being split.
    p.question_ids = r.text("question_ids");
    p.total_questions = r.integer("total_questions");
    p.total_marks = r.integer("total_marks");
    p.test_date = r.text("test_date");
    p.is_accessible = r.integer("is_accessible");
    p.status = r.text("status");
    p.created_at = r.text("created_at");
    p.updated_at = r.text("updated_at");
    return r.result(p);
}

QJsonObject PracticeTest1::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("mock_title", mock_title)
        .put("mock_type", mock_type)
        .put("series_id", series_id)
        .put("mock_level", mock_level)
        .put("mock_duration", mock_duration)
        .put("pass_per", pass_per)
        .put("negative_marks", negative_marks)
        .put("question_ids", question_ids)
        .put("total_questions", total_questions)
        .put("total_marks", total_marks)
        .put("test_date", test_date)
        .put("is_accessible", is_accessible)
        .put("status", status)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

DEFINE_RECORD_SPECIAL_MEMBERS(Testimonials)

std::optional<Testimonials> Testimonials::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    Testimonials t;
    t.id = r.integer("id");
    t.is_deleted = r.boolean("is_deleted");
    t.name = r.text("name");
    t.course = r.text("course");
    t.image = r.text("image");
    t.review = r.text("review");
    t.status = r.text("status");
    t.created_at = r.text("created_at");
    t.updated_at = r.text("updated_at");
    return r.result(t);
}

QJsonObject Testimonials::toJson() const
{
    return JsonWriter()
        .put("id", id)
        .put("is_deleted", is_deleted)
        .put("name", name)
        .put("course", course)
        .put("image", image)
        .put("review", review)
        .put("status", status)
        .put("created_at", created_at)
        .put("updated_at", updated_at)
        .object();
}

} // namespace HomeModelData

using namespace HomeModelData;

// HomeModel is declared outside HomeModelData, so its members are defined after the namespace
// closes; the using directive lets fromJson name Testimonials, Banners and the rest without
// qualification.
DEFINE_RECORD_SPECIAL_MEMBERS(HomeModel)

std::optional<HomeModel> HomeModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    HomeModel h;
    // Each array key is read as a list of the named record type into an optional list.
    h.testimonials = r.list<Testimonials>("testimonials");
    h.today = r.text("today");
    h.success = r.boolean("success");
    h.access = r.integer("access");
    h.banners = r.list<Banners>("banners");
    h.lectures = r.list<Lectures>("lectures");
    h.blogs = r.list<Blogs>("blogs");
    h.practice_test_1 = r.list<PracticeTest1>("practice_test_1");
    // PracticeTest2 is the same type as PracticeTest1, so both practice lists are read with one
    // set of keys.
    h.practice_test_2 = r.list<PracticeTest2>("practice_test_2");
    // Courses and Notifications are CoursesListModel and NotificationsModel, so these entries
    // follow those records' keys.
    h.courses = r.list<Courses>("courses");
    h.purchase = r.list<Purchase>("purchase");
    h.notifications = r.list<Notifications>("notifications");
    return r.result(h);
}

QJsonObject HomeModel::toJson() const
{
    // Lists go out through putList and single values through put, in the order and under the keys
    // fromJson reads.
    return JsonWriter()
        .putList("testimonials", testimonials)
        .put("today", today)
        .put("success", success)
        .put("access", access)
        .putList("banners", banners)
        .putList("lectures", lectures)
        .putList("blogs", blogs)
        .putList("practice_test_1", practice_test_1)
        .putList("practice_test_2", practice_test_2)
        .putList("courses", courses)
        .putList("purchase", purchase)
        .putList("notifications", notifications)
        .object();
}
