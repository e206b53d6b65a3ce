# Stage 103: the masked rival runs in and tells the party to stay away. At the words "Duncan's revenge"
# the rival falters, turns away, mutters an apology to Duncan and runs off, leaving the hero puzzled. The
# end keeps the rival out of the party (stages.story). Lines: data/texts/story_103.tsv.
scene 103 rival

step 1
	arrive npc_friend_2_show_right
	say right ? 2 pause

# No colour here: the hero's line is the white every scene starts with.
step 2 say left player 2 pause center

step 3 say right ? 1 show
step 4 say left robin 2 show cyan
step 5 say left robin 3 show cyan

# The rival turns away from the hero at Duncan's name...
step 6
	npc npc_friend_2_dir_right
	say right ? 3 show

step 7 say right ? 3 show

# ... and runs off to the right.
step 8
	npc npc_friend_2_go_right
	say left player 1 show center white
