DROP TABLE IF EXISTS `team_relations`;
CREATE TABLE `team_relations` (`league_id` INT, `sub_league_id` INT, `division_id` INT, `team_id` INT, PRIMARY KEY (`league_id`, `sub_league_id`, `division_id`, `team_id`));
insert into `team_relations` VALUES (1, 0, 0, 1);
insert into `team_relations` VALUES (1, 0, 0, 2);
