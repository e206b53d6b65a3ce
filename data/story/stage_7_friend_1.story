# Stage 7: Robin takes his leave: he hands the hero armor 1, says something urgent has come up and runs
# off; he leaves the party and the armor is owned when the scene ends (stages.story). Lines:
# data/texts/story_7.tsv.
scene 7 friend_1

# Robin is out of the party before the hero idles, so his run in from behind the hero is left alone.
step 1
	party_flag 1 0
	arrive npc_friend_1_show_left
	say right robin 3 pause

step 2 say right robin 2 show

# Armor 1, the home button's marker first.
step 3 armor_notice 1 2.5 home_first

step 4 say right robin 2 show

step 5
	say right robin 1 show
	npc npc_friend_1_obj_go_right_and_hide

step 6 say left player 1 pause
