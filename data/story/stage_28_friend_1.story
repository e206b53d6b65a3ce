# Stage 28: Robin runs up with news of a strong spear fighter helping the monsters, whom the hero knows for
# his rival; Robin showers him with gems and runs on ahead, and Aron wonders that the hero has no idea who
# Robin really is. The end changes nothing but the progress (stages.story). Lines: data/texts/story_28.tsv.
scene 28 friend_1

# The hero's bubble is centred before Robin comes in.
step 1
	center
	arrive npc_friend_1_show_right
	say left player 1 1 pause

step 2 say right robin 2 pause
step 3 say right robin 2 show

step 4
	center
	say left player 1 show

step 5 say right robin 2 show
step 6 say right robin 3 show
step 7 reward gem_drop_event 1

# He lets the line stand a second before he runs; the button comes while he is still on his way.
step 8
	say right robin 3 show
	wait 1
	npc npc_friend_1_obj_go_right_and_hide
	wait 0.5
	next

# The hero turns to Aron behind him, and back for the last line.
step 9
	turn hero
	say left aron 3 show cyan

step 10
	center
	say left player 2 show white

step 11
	turn hero
	say left aron 1 show cyan
