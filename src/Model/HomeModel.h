#pragma once

#include "Model/CoursesListModel.h"
#include "Model/LiveLecturesModel.h"
#include "Model/NotificationsModel.h"
#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The parts of the home data ("/index"). Some share their names with records of other replies,
// hence the namespace.
namespace HomeModelData {

struct Banners {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> banner_image;
    std::optional<QString> position;
    std::optional<QString> status;
    std::optional<QString> redirect_url;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(Banners);

    static std::optional<Banners> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// A lecture's topic and lecturer have the keys of the live lectures' records.
using Topic = LiveLecturesModelData::Topic;
using Faculty = LiveLecturesModelData::Faculty;

// One upcoming lecture of the start page; unlike the live lecture list's record it has no "image".
struct Lectures {
    std::optional<int> id;
    std::optional<Topic> topic;
    std::optional<Faculty> faculty;
    std::optional<bool> is_deleted;
    std::optional<QString> title;
    std::optional<QString> url;
    std::optional<QString> lecture_type;
    std::optional<QString> subject;
    std::optional<QString> videos;
    std::optional<QString> lacture_date;
    std::optional<QString> start_time;
    std::optional<QString> end_time;
    std::optional<QString> thumbnail;
    std::optional<QString> video_description;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(Lectures);

    static std::optional<Lectures> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// A course of the start page is a catalogue course: the same nineteen keys.
using Courses = CoursesListModel;

// A notice of the start page has the keys of the notification list's notices.
using Notifications = NotificationsModel;

struct Purchase {
    std::optional<int> id;

    RECORD_SPECIAL_MEMBERS(Purchase);

    static std::optional<Purchase> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

struct Category {
    std::optional<int> id;
    std::optional<QString> category_name;
    std::optional<QString> blog_category_image;

    RECORD_SPECIAL_MEMBERS(Category);

    static std::optional<Category> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

struct Blogs {
    std::optional<int> id;
    std::optional<Category> category;
    std::optional<bool> is_deleted;
    std::optional<QString> blog_title;
    std::optional<QString> blog_image;
    std::optional<QString> blog_discription;
    std::optional<QString> blog_status;
    std::optional<QString> meta_title;
    std::optional<QString> meta_discription;
    std::optional<QString> slug;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(Blogs);

    static std::optional<Blogs> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

struct PracticeTest1 {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> mock_title;
    std::optional<int> mock_type;
    std::optional<int> series_id;
    std::optional<QString> mock_level;
    std::optional<QString> mock_duration;
    std::optional<QString> pass_per;
    std::optional<QString> negative_marks;
    std::optional<QString> question_ids;
    std::optional<int> total_questions;
    std::optional<int> total_marks;
    std::optional<QString> test_date;
    std::optional<int> is_accessible;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(PracticeTest1);

    static std::optional<PracticeTest1> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

// The second practice list has the same fields.
using PracticeTest2 = PracticeTest1;

struct Testimonials {
    std::optional<int> id;
    std::optional<bool> is_deleted;
    std::optional<QString> name;
    std::optional<QString> course;
    std::optional<QString> image;
    std::optional<QString> review;
    std::optional<QString> status;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    RECORD_SPECIAL_MEMBERS(Testimonials);

    static std::optional<Testimonials> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};

} // namespace HomeModelData

// Everything the student's start page may show, read from the "/index" reply. A list whose key
// is missing or null stays absent; an empty array gives an empty list. The pages tell the two
// apart for the purchases: only a student whose reply says "no purchases" is offered courses.
struct HomeModel {
    std::optional<QList<HomeModelData::Testimonials>> testimonials;
    std::optional<QString> today;
    std::optional<bool> success;
    std::optional<int> access;
    std::optional<QList<HomeModelData::Banners>> banners;
    std::optional<QList<HomeModelData::Lectures>> lectures;
    std::optional<QList<HomeModelData::Blogs>> blogs;
    std::optional<QList<HomeModelData::PracticeTest1>> practice_test_1;
    std::optional<QList<HomeModelData::PracticeTest2>> practice_test_2;
    std::optional<QList<HomeModelData::Courses>> courses;
    std::optional<QList<HomeModelData::Purchase>> purchase;
    std::optional<QList<HomeModelData::Notifications>> notifications;

    RECORD_SPECIAL_MEMBERS(HomeModel);

    static std::optional<HomeModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
